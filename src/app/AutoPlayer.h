// The automatic player of `zurbike simulate`: a tireless, tidy player who plays the real game
// through the console's own commands, so whatever it does a console script can do again line
// for line (its trace is such a script).
//
// Twice a second of game time it looks at the screen and the record, then does one thing:
//   a result panel waits        press its plain reward button (the stage or load moves on);
//   a popup covers the road     close it;
//   in a challenge              pedal on;
//   at home, something to take  a parcel on the road, a full fever gauge, a mission's rubies,
//                               the next part when the rubies are there and its HP cost fits;
//   at home, gold to spend      every five seconds: open the upgrade popup and buy by the
//                               policy while gold lasts;
//   a challenge opens           stop pedalling until the hero stands, rested, then enter it:
//                               the next checkpoint stage, the next load, the highest race tier
//                               it may run. A lost challenge is tried again once the speed total has
//                               grown by half since the attempt, or ten game minutes later;
//   otherwise                   pedal: T taps a second, none while tired.
// `cheapest` buys the cheapest line it can afford; `speed` buys speed, but HP when a tap would
// tire. A tap tires when a full gauge would not pay for it and a half, or when recovery falls
// behind T taps a second: the hero then rides in bursts between rests, and once a tap costs more
// than the whole gauge, rests for good. So neither policy buys a speed level, nor takes a part,
// that would make a tap tire (a part the rubies are there for counts in as soon as they are);
// `cheapest` then picks among the other lines, `speed` buys the HP or recovery that is short.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "state/BigAmount.h"

class GiftTimer;
class MissionPop;
class RacePop;
class TouchManager;
class UpgradePop;

namespace zb {

class Component;
class Console;
class GameSession;

enum class BuyPolicy { Cheapest, Speed };

class AutoPlayer {
 public:
  // `trace` (optional) receives every console line the player runs.
  AutoPlayer(GameSession& session, Console& console, double tapsPerSecond, BuyPolicy policy,
             std::ostream* trace);

  // Plays until the game has run `frame` frames since the player began.
  void playUntil(long frame);
  long frames() const { return frames_; }
  // Console lines that answered an error (none, for a player that only presses what shows).
  long failedLines() const { return failed_; }
  // Writes a comment line into the trace (marks for whoever replays it).
  void mark(std::string_view comment);

 private:
  // One turn, running at most `budget` frames (at least one).
  void turn(long budget);
  // Whether `frames` more fit before this turn's end (the end of the game minute).
  bool roomFor(long frames) const;
  bool line(const std::string& text);
  bool pressIfShown(std::string_view owner, std::string_view op, std::string_view argument = {});
  void pedal(long budget);
  void idle(long frames);

  bool takeResult();
  bool closeCover();
  // Whether the HP gauge or its recovery falls short of taps costing `cost`.
  struct Shortfall {
    bool gauge = false;
    bool recovery = false;
    bool any() const { return gauge || recovery; }
  };
  Shortfall shortfallAt(const BigAmount& cost) const;
  // What a tap would cost with `speedLevels` more speed levels and `parts` more parts.
  BigAmount tapCostWith(int speedLevels, int parts) const;
  // The rubies the next part's parcel costs; none once every part is owned.
  std::optional<int> nextPartPrice() const;
  // 1 while a part waits on the road or the rubies are there to send for one.
  int partsWanted() const;
  bool claim();
  bool buyUpgrades();
  bool enterChallenge();
  bool tryEnter(const Component* popup, const std::string& kind, int stage, std::string_view openOp,
                std::string_view popupClass, std::string_view enterOp);

  GameSession& session_;
  Console& console_;
  // The screens it reads, found once: the scene stays the same all run. Absent ones are null.
  TouchManager* touch_ = nullptr;
  UpgradePop* upgrades_ = nullptr;
  GiftTimer* fever_ = nullptr;
  MissionPop* missions_ = nullptr;
  RacePop* races_ = nullptr;
  Component* checkpoints_ = nullptr;  // named only: the player enters it through the console
  Component* loads_ = nullptr;
  double tapsPerFrame_;
  BuyPolicy policy_;
  std::ostream* trace_;
  long frames_ = 0;
  long failed_ = 0;
  double tapCredit_ = 0;
  long nextLook_ = 0;  // the frame of the next look at what to take or enter
  long nextShop_ = 0;  // the frame of the next look at what to buy
  long deadline_ = 0;  // the frame this turn must not run past
  // The last attempt at each challenge ("speed 5", "power 3", "race 2") until a win moves on.
  struct Attempt {
    BigAmount speedTotal;
    long frame = 0;
  };
  std::map<std::string, Attempt> lostAt_;
  bool waitingToStand_ = false;  // a challenge waits for the hero to stand still
};

}  // namespace zb
