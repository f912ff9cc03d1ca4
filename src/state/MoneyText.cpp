#include <string_view>

#include "state/GameVar.h"

namespace {

enum class UnitStyle { Coloured, Plain };

// The unit word of group i. The tables end at group 10 (10^40); higher groups compose it
// with the lower words, 10^44 being 만간 (AJ), 10^80 간간 (JJ), so any amount stays readable.
std::string composedWord(const zb::tables::Units& words, std::size_t i) {
  if (i < words.size()) return words[i];
  std::string w = words[i % 10];
  for (std::size_t k = 0; k < i / 10; ++k) w += words[10];
  return w;
}

std::string unitOf(const GameVarRecord& g, std::size_t i, UnitStyle style) {
  if (g.lan == "kor") return composedWord(g.GoldUnitArr, i);
  if (style == UnitStyle::Coloured)
    return "<color=#FF0000>" + composedWord(g.GoldUnitArr_EX, i) + "</color>";
  if (i < g.GoldUnitArr_EX_1.size()) return g.GoldUnitArr_EX_1[i];
  return composedWord(g.GoldUnitArr_EX, i) + " ";
}

std::string moneyText(const GameVarRecord& g, const BigAmount& don, UnitStyle style) {
  if (don.sign() < 0) {
    // The split stops after its first step for negative amounts: only the lowest group shows.
    int low = (don % 10000).toInt();
    return low == 0 ? std::string() : std::to_string(low) + unitOf(g, 0, style);
  }
  const std::string s = don.toString();
  const std::size_t count = (s.size() + 3) / 4;
  const std::size_t lowest = count > 3 ? count - 3 : 0;
  std::string text;
  for (std::size_t p = count; p-- > lowest;) {
    std::size_t end = s.size() - 4 * p;
    std::size_t begin = end >= 4 ? end - 4 : 0;
    std::string_view group(s.data() + begin, end - begin);
    while (!group.empty() && group.front() == '0') group.remove_prefix(1);
    if (group.empty()) continue;
    text += group;
    text += unitOf(g, p, style);
  }
  return text;
}

std::string distanceText(const GameVarRecord& g, const BigAmount& m, UnitStyle style) {
  if (m.sign() < 0) return "-" + distanceText(g, -m, style);
  const std::string s = m.toShortString();
  if (s.size() < 4) return m.toString() + "m";
  const BigAmount km = BigAmount::parseOr(std::string_view(s).substr(0, s.size() - 3), 0);
  const std::string metres = s.substr(s.size() - 3);
  std::string text = moneyText(g, km, style) + "km";
  if (s.size() >= 16 || metres == "000") return text;
  return text + metres + "m";
}

}  // namespace

std::string GameVarRecord::GetGoldText(const BigAmount& don) const {
  return moneyText(*this, don, UnitStyle::Coloured);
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
