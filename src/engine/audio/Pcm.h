// A rendered sound: interleaved signed 16-bit samples at the synthesiser's rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zb {

inline constexpr int kSampleRate = 44100;

struct Pcm {
  int channels = 1;  // 1 mono, 2 stereo (left, right interleaved)
  std::vector<int16_t> samples;

  std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
};

}  // namespace zb
