// Where a PvP rival comes from. There is no match server: the rival is made on the device from
// the player's own speed total and bike-part level, so nothing is sent or received. Behind an
// interface so a test (or a later service) can hand in a chosen rival.
#pragma once

#include "state/BigAmount.h"

namespace zb {

struct PvpOpponent {
  int gap = 0;            // the drawn speed factor, -16..3
  BigAmount speed = 0;    // distance per tick: 2T + (T * gap * 10) / 100
  int partLevel = 0;      // the rival's bike-part level
};

class PvpOpponentSource {
 public:
  virtual ~PvpOpponentSource() = default;
  virtual PvpOpponent Find(const BigAmount& speedTotal, int partLevel) = 0;
};

// The rival's speed for a factor: 0.4 to 2.3 times the hero's per-step distance.
BigAmount pvpOpponentSpeed(const BigAmount& speedTotal, int gap);

// The game's source (local, drawing from the game's random source) unless one was set.
PvpOpponentSource& pvpOpponents();
void setPvpOpponentSource(PvpOpponentSource* source);  // nullptr: back to the local one

}  // namespace zb
