/*
 * Takes console text apart and makes text fit for a single output line. splitArguments cuts a line
 * into words, and parseTarget cuts a target word into owner, member and index; oneLine and
 * printableLine serve the output. The functions keep no state and check form only, so a
 * well-formed target may still name nothing.
 */
#include "app/ConsoleSyntax.h"

#include <charconv>

namespace zb {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Plain ASCII ranges, so the answer does not depend on the locale.
bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isName(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!isNameChar(c)) return false;
  return true;
}

}  // namespace

// `a "b c" ""` gives three words, the last one empty. On failure `out` keeps the words read so
// far.
bool splitArguments(std::string_view line, std::vector<std::string>& out, std::string* error) {
  out.clear();
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i >= line.size()) return true;
    std::string word;
    // A quote counts only at the start of a word; inside `a"b` it is an ordinary character.
    if (line[i] != '"') {
      while (i < line.size() && !isBlank(line[i])) word += line[i++];
      out.push_back(std::move(word));
      continue;
    }
    std::size_t start = i++;
    bool closed = false;
    while (i < line.size()) {
      char c = line[i++];
      if (c == '"') {
        closed = true;
        break;
      }
      // An unknown escape keeps its backslash, and i has not moved, so the next turn reads the
      // character after it: \t stays two characters.
      if (c == '\\' && i < line.size()) {
        char next = line[i];
        if (next == 'n') word += '\n', ++i;
        else if (next == '"') word += '"', ++i;
        else if (next == '\\') word += '\\', ++i;
        else word += c;
        continue;
      }
      word += c;
    }
    if (!closed) {
      if (error) *error = "unterminated quote at column " + std::to_string(start + 1);
      return false;
    }
    if (i < line.size() && !isBlank(line[i])) {
      // i is already past the quote, so counted from 1 it is the quote's own column: 3 for `"a"b`.
      if (error) *error = "a blank must follow the closing quote at column " + std::to_string(i);
      return false;
    }
    out.push_back(std::move(word));
  }
}

// `A.b[2]` gives A, b and 2; `A.b` gives index -1. `out` is written only on success.
bool parseTarget(std::string_view text, Target& out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why + ": " + std::string(text);
    return false;
  };
  auto dot = text.find('.');
  if (dot == std::string_view::npos) return fail("expected Owner.name");
  std::string_view owner = text.substr(0, dot), member = text.substr(dot + 1);
  int index = -1;
  if (auto open = member.find('['); open != std::string_view::npos) {
    if (member.back() != ']') return fail("expected name[index]");
    std::string_view digits = member.substr(open + 1, member.size() - open - 2);
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars accepts a minus sign, so negatives are refused here; -1 would read as no index.
    if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size() || index < 0)
      return fail("bad index");
    member = member.substr(0, open);
  }
  if (!isName(owner) || !isName(member)) return fail("expected Owner.name");
  out.owner.assign(owner);
  out.member.assign(member);
  out.index = index;
  return true;
}

std::string oneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

namespace {

// The length of the valid UTF-8 sequence of two or more bytes at the start of `text`; 0 if none.
std::size_t utf8Sequence(std::string_view text) {
  // The text must not be empty, as its first byte is read at once.
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  // The range of the second byte: overlong forms and surrogates fall outside it.
  unsigned char lo = 0x80, hi = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) lo = 0xa0;
    if (lead == 0xed) hi = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) lo = 0x90;
    if (lead == 0xf4) hi = 0x8f;
  }
  // The length tests come first, so byte(1) is not read past the end.
  if (length == 0 || text.size() < length || byte(1) < lo || byte(1) > hi) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
  return length;
}

}  // namespace

std::string printableLine(std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text[0]);
    // n is the number of bytes to copy as they are; 0 means one byte to escape.
    std::size_t n = c >= 0x80 ? utf8Sequence(text) : (c >= 0x20 && c != 0x7f ? 1 : 0);
    if (n > 0) {
      out.append(text.substr(0, n));
    } else if (c == '\n') {
      out += "\\n";
      n = 1;
    } else {
      // A tab becomes \x09. One byte is consumed, so reading resumes right after a broken one.
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 0xf];
      n = 1;
    }
    text.remove_prefix(n);
  }
  return out;
}

}  // namespace zb
