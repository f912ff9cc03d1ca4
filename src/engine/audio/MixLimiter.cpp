#include "engine/audio/MixLimiter.h"

#include <cmath>

namespace zb {

float MixLimiter::shape(float x) {
  const float y = std::fabs(x) / kHeadroom;
  if (y <= kKnee) return x / kHeadroom;
  // Slope 1 at the knee, so the bend is not heard as a click; never reaches the ceiling.
  const float room = kCeiling - kKnee;
  const float out = kKnee + room * std::tanh((y - kKnee) / room);
  return x < 0 ? -out : out;
}

void MixLimiter::apply(int16_t* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    samples[i] = static_cast<int16_t>(std::lround(shape(samples[i] / 32768.0f) * 32767.0f));
}

}  // namespace zb
