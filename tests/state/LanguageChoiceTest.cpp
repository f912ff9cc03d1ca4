/*
 * Checks how the game language is picked from a saved choice and the device's language or locale
 * name. A desktop locale is looked up in environment variables, a device name is reduced to one of
 * three codes, and a saved code takes precedence over that result. Names that are not recognised
 * end in English, so each step has an answer for any input.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "state/LanguageChoice.h"

TEST(LanguageChoice, DeviceLanguageGivesGameLanguage) {
  // The language part has to match as a whole, whatever its case: "JA-jp" counts as Japanese,
  // while "kok_IN", "jav" and "Koreanish" merely begin like a known name and fall to English.
  const struct {
    const char* device;
    const char* lan;
  } cases[] = {
      {"Korean", "kor"},      {"korean", "kor"},      {"ko", "kor"},        {"ko_KR.UTF-8", "kor"},
      {"ko-KR", "kor"},       {"kor", "kor"},         {"Japanese", "jap"},  {"ja", "jap"},
      {"ja_JP.eucJP", "jap"}, {"ja_JP@euro", "jap"},  {"JA-jp", "jap"},     {"jap", "jap"},
      {"jpn", "jap"},         {"English", "eng"},     {"en_US.UTF-8", "eng"}, {"eng", "eng"},
      {"French", "eng"},      {"fr_FR", "eng"},       {"Chinese", "eng"},   {"zh_CN.UTF-8", "eng"},
      {"C", "eng"},           {"POSIX", "eng"},       {"C.UTF-8", "eng"},   {"", "eng"},
      {"kok_IN", "eng"},      {"jav", "eng"},         {"Koreanish", "eng"}, {"_KR", "eng"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zb::languageForDevice(c.device), c.lan) << '"' << c.device << '"';
  }
}

TEST(LanguageChoice, SavedLanguageStaysWhateverTheDevice) {
  // A saved code counts only if it matches exactly. "KOR" is not accepted as Korean, so the
  // English device decides, and an unknown "fra" gives way to the Japanese device.
  const struct {
    const char* saved;
    const char* device;
    const char* lan;
  } cases[] = {
      {"", "Japanese", "jap"},    {"", "Korean", "kor"},      {"", "French", "eng"},
      {"kor", "Japanese", "kor"}, {"jap", "English", "jap"},  {"eng", "ko_KR.UTF-8", "eng"},
      {"fra", "ja_JP", "jap"},    {"KOR", "English", "eng"},  {"kor ", "Korean", "kor"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zb::languageAtStart(c.saved, c.device), c.lan) << '"' << c.saved << "\", " << c.device;
  }
}

TEST(LanguageChoice, DesktopLocaleTakesTheFirstSetVariable) {
  // The order is LC_ALL, LC_MESSAGES, LANG. A variable set to empty text is passed over like an
  // unset one, and LC_CTYPE is not consulted.
  const struct {
    std::map<std::string, std::string> env;
    const char* locale;
  } cases[] = {
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "en_US"}}, "ja_JP.UTF-8"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "en_US"}}, "ko_KR"},
      {{{"LANG", "fr_FR.UTF-8"}}, "fr_FR.UTF-8"},
      {{{"LC_CTYPE", "ja_JP"}}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    // Stands in for getenv, returning null for an unset name, so the test does not depend on the
    // real environment. The returned pointer belongs to the string in c.env, which outlives the
    // call.
    const auto lookup = [&c](const char* name) -> const char* {
      const auto found = c.env.find(name);
      return found == c.env.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(zb::desktopLocale(lookup), c.locale);
  }
}
