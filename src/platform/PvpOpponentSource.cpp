/*
 * Makes a rival on the device: a drawn gap and the player's own speed total give its speed, and
 * the part level passes through unchanged.
 */
#include "platform/PvpOpponentSource.h"

#include "engine/Random.h"

namespace zb {

namespace {

class LocalOpponents final : public PvpOpponentSource {
 public:
  PvpOpponent Find(const BigAmount& speedTotal, int partLevel) override {
    PvpOpponent o;
    o.gap = rng().range(-16, 4);
    o.speed = pvpOpponentSpeed(speedTotal, o.gap);
    o.partLevel = partLevel;
    return o;
  }
};

LocalOpponents& local() {
  static LocalOpponents instance;
  return instance;
}

PvpOpponentSource* chosen = nullptr;

}  // namespace

BigAmount pvpOpponentSpeed(const BigAmount& speedTotal, int gap) {
  // With a total of 100, gap -16 gives 200 - 160 = 40 and gap 3 gives 200 + 30 = 230.
  return BigAmount(2) * speedTotal + (speedTotal * BigAmount(gap) * BigAmount(10)) / BigAmount(100);
}

PvpOpponentSource& pvpOpponents() { return chosen ? *chosen : local(); }
void setPvpOpponentSource(PvpOpponentSource* source) { chosen = source; }

}  // namespace zb
