// Pitch variants are rendered and cached in steps of 0.05; this is the one rounding rule.
#pragma once

#include <algorithm>
#include <cmath>

namespace zb {

inline constexpr float kMinPitch = 0.25f;
inline constexpr float kMaxPitch = 4.0f;

// The cache key of a pitch: twentieths, clamped to a playable range; nonsense plays at 1.
inline int pitchStep(float pitch) {
  if (!std::isfinite(pitch) || pitch <= 0.0f) return 20;
  return static_cast<int>(std::lround(std::clamp(pitch, kMinPitch, kMaxPitch) * 20.0f));
}

inline float pitchOfStep(int step) { return static_cast<float>(step) / 20.0f; }

}  // namespace zb
