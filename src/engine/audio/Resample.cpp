/*
 * Changes speed by stepping through the source at `pitch` frames per output frame and blending the
 * two nearest frames.
 */
#include "engine/audio/Resample.h"

#include <cmath>

namespace zb {

Pcm resample(const Pcm& source, float pitch, bool loop) {
  Pcm out;
  out.channels = source.channels;
  const std::size_t inFrames = source.frames();
  // Written as a negated comparison so that NaN is refused too; the result is then empty.
  if (inFrames == 0 || !(pitch > 0.0f) || !std::isfinite(pitch)) return out;
  // 100 frames at pitch 3 give 33; a loop then steps by 100/33 instead of 3.
  const auto outFrames = static_cast<std::size_t>(std::llround(static_cast<double>(inFrames) / pitch));
  if (outFrames == 0) return out;
  // A loop keeps its exact new length so the seam stays at the end of the buffer.
  const double step = loop ? static_cast<double>(inFrames) / outFrames : pitch;
  const int ch = source.channels;
  out.samples.resize(outFrames * ch);
  for (std::size_t i = 0; i < outFrames; ++i) {
    const double pos = i * step;
    auto a = static_cast<std::size_t>(pos);
    const double frac = pos - a;
    if (a >= inFrames) a = inFrames - 1;
    std::size_t b = a + 1;
    if (b >= inFrames) b = loop ? 0 : inFrames - 1;
    for (int c = 0; c < ch; ++c) {
      // A blend of two 16-bit samples lies between them, so the cast cannot overflow.
      const double s = source.samples[a * ch + c] * (1.0 - frac) + source.samples[b * ch + c] * frac;
      out.samples[i * ch + c] = static_cast<int16_t>(std::lround(s));
    }
  }
  return out;
}

}  // namespace zb
