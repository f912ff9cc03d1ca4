// The game's one random source, seeded from the command line so runs can be replayed.
#pragma once

#include <cstdint>
#include <random>

namespace zb {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }
  // An int in [lo, hi); lo when the range is empty.
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine_);
  }
  // A float in [lo, hi].
  float range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * std::generate_canonical<float, 24>(engine_);
  }
  std::mt19937_64& engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

inline Random& rng() {
  static Random instance;
  return instance;
}

}  // namespace zb
