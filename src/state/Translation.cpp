/*
 * Turns a Korean text into its English or Japanese one by looking the whole text up, never a part
 * of it. The fixed rows and the coupon row sit in a table built once; the overdrive row stays
 * outside, since its numbers come from the caller. A text found in neither place comes back
 * unchanged.
 */
#include "state/Translation.h"

#include <unordered_map>

#include "BuildSettings.h"
#include "state/GameVar.h"

namespace zb {
namespace {

// Views only: the texts belong to the rows, which must outlive the table.
struct Texts {
  std::string_view eng;
  std::string_view jap;
};

std::string couponGiftText(std::string_view firstLine, std::string_view codeLabel) {
  return std::string(firstLine) + "\n" + std::string(codeLabel) + build_settings::kCouponGiftCode;
}

// The coupon code is a build setting, so this row is put together once at start.
const TranslationRow& couponGiftRow() {
  // Static, as the row below points into these three strings and the table keeps views of them.
  static const std::string kor = couponGiftText("설정에서 쿠폰을 입력하세요!", "쿠폰: ");
  static const std::string eng = couponGiftText("Enter this coupon in Settings!", "Coupon: ");
  static const std::string jap = couponGiftText("設定でクーポンを入力してください！", "クーポン: ");
  static const TranslationRow row{kor.c_str(), eng.c_str(), jap.c_str()};
  return row;
}

const std::unordered_map<std::string_view, Texts>& table() {
  static const auto built = [] {
    std::unordered_map<std::string_view, Texts> map;
    // emplace keeps the first row when two share a Korean text, so translationRows() wins over the
    // coupon row.
    auto add = [&map](const TranslationRow& row) { map.emplace(row.kor, Texts{row.eng, row.jap}); };
    for (const TranslationRow& row : translationRows()) add(row);
    add(couponGiftRow());
    return map;
  }();
  return built;
}

std::string overdriveText(bool english, int pokjuLimit, int pokjuBesu) {
  const std::string limit = std::to_string(pokjuLimit);
  const std::string besu = std::to_string(pokjuBesu);
  if (english) {
    return "Parts that have reached Lv." + limit + " will be super mode.\n(Super Mode: X" + besu +
           " add)";
  }
  return limit + " レベルを達成した部品は暴走することになります。\n(暴走 モード.: X" + besu + " 追加.)";
}

}  // namespace

std::string overdriveNotice(int pokjuLimit, int pokjuBesu) {
  return "Lv." + std::to_string(pokjuLimit) + " 을 달성한 파츠는 폭주하게 됩니다. 폭주시 (x" +
         std::to_string(pokjuBesu) + "배)";
}

std::string couponGiftNotice() { return couponGiftRow().kor; }

std::string translate(std::string_view text, std::string_view lan, int pokjuLimit, int pokjuBesu) {
  const bool english = lan == "eng";
  if (!english && lan != "jap") return std::string(text);
  if (auto found = table().find(text); found != table().end()) {
    return std::string(english ? found->second.eng : found->second.jap);
  }
  // The overdrive row's key follows the two fields, so it is rebuilt on every lookup.
  if (text.starts_with("Lv.") && text == overdriveNotice(pokjuLimit, pokjuBesu)) {
    // The prefix is tested first, so the notice is built only for likely texts. The numbers must
    // match too: with a limit of 300, a notice written for 200 stays Korean.
    return overdriveText(english, pokjuLimit, pokjuBesu);
  }
  return std::string(text);
}

}  // namespace zb

std::string GameVarRecord::Translate(const std::string& text) const {
  return zb::translate(text, lan, POKJU_LIMIT, POKJU_BESU);
}
