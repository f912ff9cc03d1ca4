/*
 * Adds rubies to a new record and checks the sum: 2147483640 + 20 stops at 2147483647.
 */
#include <gtest/gtest.h>

#include "state/GameVar.h"

TEST(Rubies, AddingStopsAtTheLimitsInsteadOfWrapping) {
  // The lowest int is written -2147483647 - 1 because 2147483648 does not fit an int.
  struct Case {
    int have, add, after;
  } cases[] = {
      {0, 20, 20},
      {2147483627, 20, 2147483647},  // exactly to the limit
      {2147483640, 20, 2147483647},
      {2147483647, 2147483647, 2147483647},
      {2147483647, 0, 2147483647},
      {-5, 20, 15},
      {-2147483647 - 1, -1, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    GameVarRecord record;
    record.GEM = c.have;
    record.AddGem(c.add);
    EXPECT_EQ(record.GEM, c.after) << c.have << " + " << c.add;
  }
}
