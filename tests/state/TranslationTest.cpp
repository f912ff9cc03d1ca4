// The lookup: whole-string keys, the languages, the rows built from values.
#include <gtest/gtest.h>

#include <string>

#include "BuildSettings.h"
#include "state/GameVar.h"
#include "state/Translation.h"

namespace {

// One row of a lookup table. A row whose expected text equals its text states that the lookup
// finds no replacement and hands the input back.
struct LookupCase {
  const char* text;
  const char* lan;
  const char* expected;
};

// Each call looks up on a new record, so rows built from fields see the initial values. A test
// that changes fields has to keep its own record.
std::string translated(const char* text, const char* lan) {
  GameVarRecord record;
  record.lan = lan;
  return record.Translate(text);
}

}  // namespace

TEST(Translation, KeysMatchOnlyAsWholeStrings) {
  // Spaces and line breaks are part of a key: "초" gives " seconds", "초 " gives " sec", and "초  "
  // with two spaces matches nothing. "스피드스피드" stays whole, so a known word inside a longer text is
  // not replaced.
  const LookupCase cases[] = {
      {"초", "eng", " seconds"},
      {"초 ", "eng", " sec"},
      {"초  ", "eng", "초  "},
      {" 초", "eng", " 초"},
      {"속도전", "eng", "Speed\nRace"},
      {"속도전 ", "eng", "Speed Race"},
      {"속도전\n", "eng", "속도전\n"},
      {"스피드 X", "eng", "Speed X"},
      {" 스피드 X", "eng", " Speed X"},
      {"스피드", "jap", "スピード"},
      {"스피드스피드", "jap", "스피드스피드"},
      {"루비", "eng", "Ruby"},
      {"루비 ", "eng", "Ruby "},
      {"PvP", "eng", "PvP"},
      {"pvp", "eng", "pvp"},
      {"PVP대전", "jap", "PvP対戦"},
      {"강화\n(60%)", "eng", "<size=23>Upgrade\n(60%)</size>"},
      {"강화 (60%)", "eng", "강화 (60%)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(translated(c.text, c.lan), c.expected) << c.text << " in " << c.lan;
  }
}

TEST(Translation, OnlyEnglishAndJapaneseTranslate) {
  // The language code is compared exactly too: other case, a trailing space or an empty code
  // leaves the text in Korean.
  for (const char* lan : {"kor", "", "fra", "ENG", "Jap", "eng "}) {
    SCOPED_TRACE(lan);
    EXPECT_EQ(translated("설정", lan), "설정");
    EXPECT_EQ(translated("업그레이드 한계", lan), "업그레이드 한계");
    // 99 and 2 are the new record's own values, so this key would match in English. Only the
    // language keeps it unchanged.
    EXPECT_EQ(translated(zb::overdriveNotice(99, 2).c_str(), lan), zb::overdriveNotice(99, 2));
  }
  EXPECT_EQ(translated("설정", "eng"), "<size=25>Setting</size>");
  EXPECT_EQ(translated("설정", "jap"), "設定");
}

TEST(Translation, TextsWithoutRowComeBackUnchanged) {
  // 0xff and 0xfe never occur in UTF-8, and 0xc3 lacks its second byte. The lookup has to return
  // such bytes as they are.
  const std::string invalidUtf8 = "\xff\xfe\xc3";
  for (const char* lan : {"eng", "jap"}) {
    SCOPED_TRACE(lan);
    EXPECT_EQ(translated("번역이 없는 문장", lan), "번역이 없는 문장");
    EXPECT_EQ(translated("error coupon", lan), "error coupon");
    EXPECT_EQ(translated("", lan), "");
    EXPECT_EQ(translated(invalidUtf8.c_str(), lan), invalidUtf8);
  }
}

TEST(Translation, EmptyRowsMakeTheWordDisappear) {
  GameVarRecord record;
  for (const char* lan : {"eng", "jap"}) {
    record.lan = lan;
    SCOPED_TRACE(lan);
    // A row with an empty translation differs from a missing row, which would return the Korean
    // word.
    EXPECT_EQ("+0.003" + record.Translate("증가"), "+0.003");
    EXPECT_EQ("-" + std::string("2") + record.Translate("등") + "-", "-2-");
    EXPECT_EQ("3" + record.Translate("회") + "/5" + record.Translate("회"), "3/5");
  }
  record.lan = "kor";
  EXPECT_EQ("+0.003" + record.Translate("증가"), "+0.003증가");
}

TEST(Translation, WatchAdsRowsShareTheirEnglish) {
  EXPECT_EQ(translated("광고보기", "eng"), "Watch Ads");
  EXPECT_EQ(translated("광고보기 횟수", "eng"), "Watch Ads");
  EXPECT_EQ(translated("광고보기 횟수", "jap"), "広告を見る 回数");
}

TEST(Translation, OverdriveRowFollowsTheCurrentFields) {
  GameVarRecord record;
  // The literal key below spells out 99 and 2, so the test stops here if the initial values
  // change.
  ASSERT_EQ(record.POKJU_LIMIT, 99);
  ASSERT_EQ(record.POKJU_BESU, 2);
  const std::string initialKey = "Lv.99 을 달성한 파츠는 폭주하게 됩니다. 폭주시 (x2배)";
  EXPECT_EQ(zb::overdriveNotice(99, 2), initialKey);

  record.lan = "eng";
  EXPECT_EQ(record.Translate(initialKey),
            "Parts that have reached Lv.99 will be super mode.\n(Super Mode: X2 add)");
  record.lan = "jap";
  EXPECT_EQ(record.Translate(initialKey),
            "99 レベルを達成した部品は暴走することになります。\n(暴走 モード.: X2 追加.)");

  // The same record has already answered for 99 and 2, so a row kept from those lookups would fail
  // here.
  record.POKJU_LIMIT = 150;
  record.POKJU_BESU = 3;
  const std::string changedKey = zb::overdriveNotice(150, 3);
  EXPECT_EQ(changedKey, "Lv.150 을 달성한 파츠는 폭주하게 됩니다. 폭주시 (x3배)");
  EXPECT_EQ(record.Translate(changedKey),
            "150 レベルを達成した部品は暴走することになります。\n(暴走 モード.: X3 追加.)");
  record.lan = "eng";
  EXPECT_EQ(record.Translate(changedKey),
            "Parts that have reached Lv.150 will be super mode.\n(Super Mode: X3 add)");
  // A text built from the old values no longer matches.
  EXPECT_EQ(record.Translate(initialKey), initialKey);

  record.lan = "kor";
  EXPECT_EQ(record.Translate(changedKey), changedKey);
}

TEST(Translation, CouponGiftRowNamesTheBuildCode) {
  const std::string code = build_settings::kCouponGiftCode;
  const std::string key = zb::couponGiftNotice();
  for (const char* lan : {"kor", "eng", "jap"}) {
    SCOPED_TRACE(lan);
    const std::string text = translated(key.c_str(), lan);
    const auto lineBreak = text.find('\n');
    // Without a line break, npos + 1 wraps to 0 and the search below would cover the whole text,
    // accepting a code on the first line.
    ASSERT_NE(lineBreak, std::string::npos);
    EXPECT_EQ(text.find('\n', lineBreak + 1), std::string::npos) << "two lines";
    EXPECT_NE(text.substr(lineBreak + 1).find(code), std::string::npos) << text;
  }
  // The loop would also pass if a language returned the key itself. These checks prove that
  // English and Japanese each have their own row.
  EXPECT_NE(translated(key.c_str(), "eng"), key);
  EXPECT_NE(translated(key.c_str(), "jap"), key);
  EXPECT_NE(translated(key.c_str(), "eng"), translated(key.c_str(), "jap"));
}

TEST(Translation, ExtraRowsForTextsShownThroughTheLookup) {
  // The space before " 이상" belongs to the key and is kept in the translation.
  const LookupCase cases[] = {
      {"물고기를 낚았습니다. 축하합니다.", "eng", "You caught a fish. Congratulations!"},
      {"썩은신발을 낚았습니다.ㅜㅜ", "jap", "腐った靴を釣りました…(泣)"},
      {"축하합니다.\n신기록 달성하셨어요", "eng", "Congratulations!\nA new record!"},
      {"번", "jap", "番"},
      {"조건: Lv.", "eng", "Req: Lv."},
      {" 이상", "jap", " 以上"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(translated(c.text, c.lan), c.expected) << c.text << " in " << c.lan;
  }
}
