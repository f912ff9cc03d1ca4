#include <charconv>
#include <string_view>

#include "state/GameVar.h"

namespace {

enum class UnitStyle { Coloured, Plain };

// The unit word of group i. The tables end at group 10 (10^40); higher groups compose it
// with the lower words, 10^44 being 만간 (AJ), 10^80 간간 (JJ), so any amount stays readable.
void appendWord(std::string& out, const zb::tables::Units& words, std::size_t i) {
  if (i < words.size()) {
    out += words[i];
    return;
  }
  out += words[i % 10];
  for (std::size_t k = 0; k < i / 10; ++k) out += words[10];
}

void appendUnit(std::string& out, const GameVarRecord& g, std::size_t i, UnitStyle style) {
  if (g.lan == "kor") {
    appendWord(out, g.GoldUnitArr, i);
  } else if (style == UnitStyle::Coloured) {
    out += "<color=#FF0000>";
    appendWord(out, g.GoldUnitArr_EX, i);
    out += "</color>";
  } else if (i < g.GoldUnitArr_EX_1.size()) {
    out += g.GoldUnitArr_EX_1[i];
  } else {
    appendWord(out, g.GoldUnitArr_EX, i);
    out += ' ';
  }
}

// The decimal digits of an amount that is not negative, in groups of four with their units.
void appendMoneyDigits(std::string& out, const GameVarRecord& g, std::string_view s, UnitStyle style) {
  const std::size_t count = (s.size() + 3) / 4;
  const std::size_t lowest = count > 3 ? count - 3 : 0;
  for (std::size_t p = count; p-- > lowest;) {
    std::size_t end = s.size() - 4 * p;
    std::size_t begin = end >= 4 ? end - 4 : 0;
    std::string_view group(s.data() + begin, end - begin);
    while (!group.empty() && group.front() == '0') group.remove_prefix(1);
    if (group.empty()) continue;
    out += group;
    appendUnit(out, g, p, style);
  }
}

// Written onto `out`: the HP gauge asks on every tap and keeps its text's storage.
void appendMoney(std::string& out, const GameVarRecord& g, const BigAmount& don, UnitStyle style) {
  if (don.sign() < 0) {
    // The split stops after its first step for negative amounts: only the lowest group shows.
    int low = (don % 10000).toInt();
    if (low == 0) return;
    out += std::to_string(low);
    appendUnit(out, g, 0, style);
    return;
  }
  // The digits on the stack unless the amount is huge. One that fits a machine word (most
  // do) is written as one: far quicker than the general conversion.
  mpz_srcptr z = don.raw().get_mpz_t();
  char small[64];
  if (mpz_fits_ulong_p(z)) {
    const char* end = std::to_chars(small, small + sizeof small, mpz_get_ui(z)).ptr;
    appendMoneyDigits(out, g, std::string_view(small, static_cast<std::size_t>(end - small)), style);
    return;
  }
  std::string large;
  char* digits = small;
  if (mpz_sizeinbase(z, 10) + 2 > sizeof small) {
    large.resize(mpz_sizeinbase(z, 10) + 2);
    digits = large.data();
  }
  mpz_get_str(digits, 10, z);
  appendMoneyDigits(out, g, digits, style);
}

std::string moneyText(const GameVarRecord& g, const BigAmount& don, UnitStyle style) {
  std::string text;
  appendMoney(text, g, don, style);
  return text;
}

std::string distanceText(const GameVarRecord& g, const BigAmount& m, UnitStyle style) {
  if (m.sign() < 0) return "-" + distanceText(g, -m, style);
  const std::string s = m.toShortString();
  if (s.size() < 4) return m.toString() + "m";
  const std::string metres = s.substr(s.size() - 3);
  // The kilometres are the leading digits: read as they are, not through an amount again.
  std::string text;
  appendMoneyDigits(text, g, std::string_view(s).substr(0, s.size() - 3), style);
  text += "km";
  if (s.size() >= 16 || metres == "000") return text;
  return text + metres + "m";
}

}  // namespace

std::string GameVarRecord::GetGoldText(const BigAmount& don) const {
  return moneyText(*this, don, UnitStyle::Coloured);
}

void GameVarRecord::appendGoldText(std::string& out, const BigAmount& don) const {
  appendMoney(out, *this, don, UnitStyle::Coloured);
}

std::string GameVarRecord::GetGoldText_orin(const BigAmount& don) const {
  return moneyText(*this, don, UnitStyle::Plain);
}

std::string GameVarRecord::Get_km(const BigAmount& m) const {
  return distanceText(*this, m, UnitStyle::Coloured);
}

std::string GameVarRecord::Get_km_orin(const BigAmount& m) const {
  return distanceText(*this, m, UnitStyle::Plain);
}
