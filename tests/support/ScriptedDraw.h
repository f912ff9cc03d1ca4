// A scripted die for tests of chance: the game's random source seeded so that its next draw of
// [lo, hi) comes out as `value`.
#pragma once

#include <gtest/gtest.h>

#include "engine/Random.h"

namespace zbtest {

inline void NextDrawIs(int lo, int hi, int value) {
  for (unsigned seed = 1; seed < 100000; ++seed) {
    zb::Random probe(seed);
    if (probe.range(lo, hi) == value) {
      zb::rng().seed(seed);
      return;
    }
  }
  ADD_FAILURE() << "no seed draws " << value;
}

}  // namespace zbtest
