/*
 * Reduces a device or environment locale to one of the game's three language codes, keeping a
 * valid saved code ahead of whatever the device reports.
 */
#include "state/LanguageChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace zb {
namespace {

// "ko_KR.UTF-8" -> "ko", "Japanese" -> "japanese".
std::string languagePart(std::string_view deviceLanguage) {
  // Without a separator, end is npos and substr keeps the whole text.
  const std::size_t end = deviceLanguage.find_first_of("_-.@");
  std::string part(deviceLanguage.substr(0, end));
  // The unsigned char parameter matters: std::tolower is undefined for negative char values.
  std::transform(part.begin(), part.end(), part.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return part;
}

}  // namespace

std::string languageForDevice(std::string_view deviceLanguage) {
  const std::string part = languagePart(deviceLanguage);
  if (part == "ko" || part == "kor" || part == "korean") return "kor";
  if (part == "ja" || part == "jap" || part == "jpn" || part == "japanese") return "jap";
  return "eng";
}

std::string languageAtStart(std::string_view savedLan, std::string_view deviceLanguage) {
  if (savedLan == "kor" || savedLan == "jap" || savedLan == "eng") return std::string(savedLan);
  return languageForDevice(deviceLanguage);
}

std::string desktopLocale(const EnvironmentLookup& lookup) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = lookup(name);
    // A variable that is set but empty counts as unset, so the next name gets its turn.
    if (value && *value) return value;
  }
  return "";
}

std::string desktopLocale() {
  return desktopLocale([](const char* name) { return std::getenv(name); });
}

}  // namespace zb
