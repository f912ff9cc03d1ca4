// Every text of the game is written in Korean; this lookup turns it into the player's language.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zb {

struct TranslationRow {
  const char* kor;
  const char* eng;
  const char* jap;
};

// The compiled-in rows, in table order.
std::span<const TranslationRow> translationRows();

// Keys whose Korean is built from values. Callers show exactly these texts (translated), so the
// key they pass always matches the row.
std::string overdriveNotice(int pokjuLimit, int pokjuBesu);
std::string couponGiftNotice();

// The text in language `lan` ("eng" or "jap"). Any other language, and any text without a row,
// gives the text itself.
std::string translate(std::string_view text, std::string_view lan, int pokjuLimit, int pokjuBesu);

}  // namespace zb
