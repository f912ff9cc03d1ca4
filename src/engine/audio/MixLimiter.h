// The last step of the mix: every voice is mixed at half its level, so a stack of loud effects on
// the music still adds up below full scale, then this brings the mix back to its level and eases
// the loudest moments under full scale instead of cutting them flat.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zb {

struct MixLimiter {
  // What each voice is scaled by before mixing, and the gain that undoes it afterwards.
  static constexpr float kHeadroom = 0.5f;
  // Below this share of full scale the mix passes unchanged; above it, it bends toward kCeiling.
  static constexpr float kKnee = 0.7f;
  static constexpr float kCeiling = 0.97f;

  // One sample of the mix (at headroom), as a share of full scale, to its limited output.
  static float shape(float x);
  // A block of interleaved 16-bit samples, in place.
  static void apply(int16_t* samples, std::size_t count);
};

}  // namespace zb
