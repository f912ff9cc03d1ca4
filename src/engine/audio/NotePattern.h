// Melodies written as text: "C5 E5 G5 - . C6" is one note per step, "-" holds, "." rests.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"

namespace zb {

// "C4" is 60, "F#4" 66, "Bb3" 58; anything else is kRest.
int noteKey(std::string_view name);

// Each token lasts `stepBeats`; "-" lengthens the note (or rest) before it by one step.
std::vector<Note> notePattern(std::string_view text, float stepBeats);

}  // namespace zb
