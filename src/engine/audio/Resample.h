// Playback at another speed, like a tape: pitch 2 is an octave up and half as long.
#pragma once

#include "engine/audio/Pcm.h"

namespace zb {

// Linear interpolation; a looping sound reads across its end into its start so it stays seamless.
Pcm resample(const Pcm& source, float pitch, bool loop);

}  // namespace zb
