// The written form of console lines: arguments (bare or quoted), targets ("GameVar.F[i]",
// "C.F"), and answers kept on one line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zb {

// Splits a line at blanks. A word that starts with '"' runs to the closing quote; inside it
// \n is a line break, \" a quote and \\ a backslash (any other backslash stays as written).
// False and *error on an unterminated quote or a quote glued to the next word.
bool splitArguments(std::string_view line, std::vector<std::string>& out, std::string* error);

// "Owner.member" or "Owner.member[index]".
struct Target {
  std::string owner;
  std::string member;
  int index = -1;  // -1: no index given
};

// False and *error when the text is not of that form.
bool parseTarget(std::string_view text, Target& out, std::string* error);

// The answer form of a value: every line break written as \n, so an answer is one line.
std::string oneLine(std::string_view text);

// The form of an error line's text: one printable line whatever bad input it quotes. Line breaks
// are written \n, every other control byte and every byte that is not part of valid UTF-8 as
// \xNN; Korean and Japanese text stays as it is.
std::string printableLine(std::string_view text);

}  // namespace zb
