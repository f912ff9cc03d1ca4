/*
 * Reads melody text into notes: notePattern splits it at whitespace and noteKey turns each name
 * into a key number.
 */
#include "engine/audio/NotePattern.h"

#include <cctype>

namespace zb {

int noteKey(std::string_view name) {
  // Semitones above C, since an octave starts at C and not at A.
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) return kRest;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return kRest;
  int semitone = kSemitone[letter - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  // Exactly one digit must remain, so "C10" and "C#" are rests; the length test also keeps the
  // index in range.
  if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return kRest;
  const int octave = name[i] - '0';
  // "F#4" gives 12 * 5 + 6 = 66.
  return 12 * (octave + 1) + semitone;
}

std::vector<Note> notePattern(std::string_view text, float stepBeats) {
  std::vector<Note> notes;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    std::size_t end = pos;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    if (end == pos) break;
    const std::string_view token = text.substr(pos, end - pos);
    // A "-" with nothing before it becomes a rest of one step.
    if (token == "-" && !notes.empty()) {
      notes.back().beats += stepBeats;
    } else {
      notes.push_back({token == "-" || token == "." ? kRest : noteKey(token), stepBeats});
    }
    pos = end;
  }
  return notes;
}

}  // namespace zb
