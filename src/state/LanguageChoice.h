// The language picked at the first start, from the language the device reports.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zb {

// "kor" for Korean, "jap" for Japanese, "eng" for every other language (and for nothing known).
// Takes language names ("Japanese"), codes ("ja", "kor") and locales ("ko_KR.UTF-8", "ja-JP").
std::string languageForDevice(std::string_view deviceLanguage);

// The language after the start-up load: the saved one stays; an empty one (a first start) or
// one that is none of the game's three codes (a damaged save) is taken from the device.
std::string languageAtStart(std::string_view savedLan, std::string_view deviceLanguage);

using EnvironmentLookup = std::function<const char*(const char*)>;

// The desktop's message locale: LC_ALL, else LC_MESSAGES, else LANG; empty when none is set.
std::string desktopLocale(const EnvironmentLookup& lookup);
std::string desktopLocale();

}  // namespace zb
