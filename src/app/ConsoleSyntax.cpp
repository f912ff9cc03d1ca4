#include "app/ConsoleSyntax.h"

#include <charconv>

namespace zb {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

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

bool splitArguments(std::string_view line, std::vector<std::string>& out, std::string* error) {
  out.clear();
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i >= line.size()) return true;
    std::string word;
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
      if (error) *error = "a blank must follow the closing quote at column " + std::to_string(i);
      return false;
    }
    out.push_back(std::move(word));
  }
}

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

}  // namespace zb
