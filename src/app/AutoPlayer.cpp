#include "app/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <sstream>

#include "app/Console.h"
#include "app/GameSession.h"
#include "app/TouchSpots.h"
#include "challenges/RacePop.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "progress/MissionPop.h"
#include "progress/ParcelOrder.h"
#include "progress/UpgradePop.h"
#include "run/GiftTimer.h"
#include "run/TouchManager.h"
#include "state/GameVar.h"

namespace zb {

namespace {

// How often, in frames, the player looks for something to take or enter while it rides, and
// how often it goes shopping (each visit ends in a save, as closing a popup does).
constexpr long kLookEvery = 30;
constexpr long kShopEvery = 300;
// A lost challenge waits until the speed total is this many times what it was at the attempt,
// or until this many frames have passed (sprints and HP help too, and they leave it as it was).
constexpr long kRetryGrowthNum = 3, kRetryGrowthDen = 2;
constexpr long kRetryAfter = 10 * 60 * 60;
// The frames a visit to a popup may take at most: open, a press, close, each after a tap.
constexpr long kLongestVisit = 9;
// A full HP gauge pays for one and a half taps: with a recovery that keeps up with the taps,
// enough for the hero never to tire.
constexpr long kGaugeNum = 3, kGaugeDen = 2;
// HP recovery steps a second.
constexpr long kRecoveryStepsPerSecond = 50;

struct Line {
  const char* button;  // the gold button's operation
  const BigAmount& (*level)();
  long goldLimit;      // 0: none
};

const std::array<Line, 5>& upgradeLines() {
  static const std::array<Line, 5> lines = {{
      {"button_1_down", []() -> const BigAmount& { return GameVar.ZUR_SPEED_LV; }, 0},
      {"button_2_down", []() -> const BigAmount& { return GameVar.ZUR_HP_LV; }, 0},
      {"button_3_down", []() -> const BigAmount& { return GameVar.ZUR_RESTORE_LV; }, 0},
      {"button_4_down", []() -> const BigAmount& { return GameVar.ZUR_SPRINT_TIME_LV; }, 220},
      {"button_5_down", []() -> const BigAmount& { return GameVar.ZUR_SPRINT_RATE_LV; }, 100},
  }};
  return lines;
}

const BigAmount& priceOf(const UpgradePop& pop, int line) {
  const BigAmount* prices[] = {&pop.upgrade_1_price, &pop.upgrade_2_price, &pop.upgrade_3_price,
                               &pop.upgrade_4_price, &pop.upgrade_5_price};
  return *prices[line];
}

template <class T>
T* first(const Scene& scene, std::string_view className) {
  return dynamic_cast<T*>(findFirstComponent(scene, className));
}

// The console's name for a shown button: the class of its target's component that has the
// operation, the operation, its argument quoted.
std::optional<std::string> consoleName(const Button& b) {
  if (!b.target) return std::nullopt;
  for (const auto& c : b.target->components()) {
    if (!findOp(c->ops(), b.message)) continue;
    std::string name = std::string(c->className()) + "." + b.message;
    if (!b.argument.empty()) name += " \"" + b.argument + "\"";
    return name;
  }
  return std::nullopt;
}

bool isCloser(std::string_view op) {
  return op.rfind("x_", 0) == 0 || op == "notice_ok" || op == "PresentPop_ok";
}

}  // namespace

AutoPlayer::AutoPlayer(GameSession& session, Console& console, double tapsPerSecond,
                       BuyPolicy policy, std::ostream* trace)
    : session_(session),
      console_(console),
      tapsPerFrame_(tapsPerSecond * Console::kFrameSeconds),
      policy_(policy),
      trace_(trace) {
  const Scene& scene = session.scene();
  touch_ = first<TouchManager>(scene, "TouchManager");
  upgrades_ = first<UpgradePop>(scene, "UpgradePop");
  fever_ = first<GiftTimer>(scene, "GiftTimer");
  missions_ = first<MissionPop>(scene, "MissionPop");
  races_ = first<RacePop>(scene, "RacePop");
  checkpoints_ = findFirstComponent(scene, "CheckPointPop");
  loads_ = findFirstComponent(scene, "PowerRacePop");
  // A player who bought the game free of ads, so no interstitial stands between it and the
  // road, and plays with the effect sounds off; neither changes a number of the game.
  line("set GameVar.REMOVE_ADS true");
  line("set GameVar.EFFECT_SOUND false");
}

void AutoPlayer::mark(std::string_view comment) {
  if (trace_) *trace_ << "# " << comment << '\n';
}

bool AutoPlayer::line(const std::string& text) {
  if (trace_) *trace_ << text << '\n';
  const auto before = session_.scene().time().frameCount;
  const bool ok = console_.runLine(text);
  frames_ += static_cast<long>(session_.scene().time().frameCount - before);
  if (!ok) ++failed_;
  return ok;
}

bool AutoPlayer::pressIfShown(std::string_view owner, std::string_view op, std::string_view argument) {
  std::optional<std::string_view> arg;
  if (!argument.empty()) arg = argument;
  if (!buttonSpot(session_.scene(), owner, op, arg)) return false;
  std::string text = "press " + std::string(owner) + "." + std::string(op);
  if (!argument.empty()) text += " " + std::string(argument);
  return line(text);
}

void AutoPlayer::playUntil(long frame) {
  while (frames_ < frame && !console_.finished()) turn(frame - frames_);
}

bool AutoPlayer::roomFor(long frames) const { return frames_ + frames <= deadline_; }

void AutoPlayer::turn(long budget) {
  deadline_ = frames_ + budget;
  // A press takes two frames (three after a tap), a visit to a popup at least three presses:
  // too close to the end of the minute, the player only rides on.
  if (frames_ >= nextLook_ && roomFor(kLongestVisit)) {
    nextLook_ = frames_ + kLookEvery;
    if (GameVar.place != "madang") {
      // Taps locked in a challenge place: the countdown, or a result with its panel.
      if (GameVar.TOUCH_STOP && takeResult()) return;
    } else {
      waitingToStand_ = false;  // looked at again below, as things stand now
      if (closeCover() || claim() || buyUpgrades() || enterChallenge()) return;
    }
  }
  pedal(std::min(budget, std::max(1L, nextLook_ - frames_)));
}

void AutoPlayer::idle(long frames) {
  if (frames > 0) line("frames " + std::to_string(frames));
}

void AutoPlayer::pedal(long budget) {
  // Waiting for the hero to stand before a challenge, or tired: no taps.
  if (waitingToStand_ || GameVar.TIRED_ING || tapsPerFrame_ <= 0) return idle(std::min(budget, kLookEvery));
  // The frames until the next tap is due, the tap's frame included.
  const long until = std::max(1L, static_cast<long>(std::ceil((1 - tapCredit_) / tapsPerFrame_)));
  if (until > budget) {
    tapCredit_ += tapsPerFrame_ * static_cast<double>(budget);
    return idle(budget);
  }
  if (until > 1) idle(until - 1);
  tapCredit_ += tapsPerFrame_ * static_cast<double>(until);
  const long taps = static_cast<long>(tapCredit_);
  tapCredit_ -= static_cast<double>(taps);
  if (!freeRoadSpot(session_.scene())) return idle(1);
  line(taps == 1 ? std::string("tap") : "tap " + std::to_string(std::min(taps, 100L)));
}

bool AutoPlayer::takeResult() {
  // The plain reward: a video would triple it, but the player watches none.
  return pressIfShown("UIManager", "GetReward") || pressIfShown("UIManager", "Race_Over") ||
         pressIfShown("UIManager", "GetReward_pvp");
}

bool AutoPlayer::closeCover() {
  Scene& scene = session_.scene();
  // A popup that opened by itself (a notice, a gift, a talk's end): its closing button.
  for (Button* b : scene.FindObjectsOfType<Button>()) {
    if (!isCloser(b->message) || !b->gameObject().activeInHierarchy() || !b->interactable) continue;
    if (!scene.screenRectOf(b->gameObject()) || !scene.isFrontMostAtCentre(b->gameObject())) continue;
    if (const auto name = consoleName(*b)) return line("press " + *name);
  }
  return false;
}

std::optional<int> AutoPlayer::nextPartPrice() const {
  if (GameVar.bupum_index >= GameVarRecord::kPartCount) return std::nullopt;
  return ParcelOrder::NextLocked() ? 20 : 5;
}

BigAmount AutoPlayer::tapCostWith(int speedLevels, int parts) const {
  if (!touch_) return BigAmount(0);
  // Asked of the ride itself, with the record changed for the question and put back at once.
  GameVar.ZUR_SPEED_LV += speedLevels;
  GameVar.bupum_index += parts;
  BigAmount cost = touch_->GetHP_somo_amount();
  GameVar.ZUR_SPEED_LV -= speedLevels;
  GameVar.bupum_index -= parts;
  return cost;
}

AutoPlayer::Shortfall AutoPlayer::shortfallAt(const BigAmount& cost) const {
  Shortfall s;
  s.gauge = GameVar.total_hp * kGaugeDen < cost * kGaugeNum;
  // Recovery must keep up with the taps, or the hero rides in short bursts between rests.
  const double tapsPerSecond = tapsPerFrame_ / Console::kFrameSeconds;
  s.recovery = GameVar.total_restore * kRecoveryStepsPerSecond <
               cost * static_cast<long>(std::ceil(tapsPerSecond));
  return s;
}

int AutoPlayer::partsWanted() const {
  // A part on the road, or one the rubies can send for: its HP cost comes with it.
  if (GameVar.TEKBE_SHOW && !GameVar.TEKBE_EAT) return 1;
  const auto price = nextPartPrice();
  return price && GameVar.GEM >= *price ? 1 : 0;
}

bool AutoPlayer::claim() {
  // A part whose HP cost would tire the hero waits until the shop has bought the HP for it:
  // a tired hero earns nothing, not even the gold for that HP.
  const bool partFits = !shortfallAt(tapCostWith(0, 1)).any();
  if (partFits && GameVar.TEKBE_SHOW && !GameVar.TEKBE_EAT && pressIfShown("TouchManager", "GetPart")) return true;
  if (fever_ && fever_->notice && fever_->notice->activeInHierarchy() &&
      pressIfShown("GiftTimer", "GoldFeverStart"))
    return true;
  if (MissionPop* missions = missions_; missions && missions->isis()) {
    if (!pressIfShown("UIManager", "missionpop")) return false;
    const bool* flags[] = {&missions->AVIAL_1, &missions->AVIAL_2, &missions->AVIAL_3, &missions->AVIAL_4,
                           &missions->AVIAL_5, &missions->AVIAL_6, &missions->AVIAL_7};
    // A line pays one step per press; a goal far behind pays several in a row.
    for (int i = 0; i < MissionPop::kLines; ++i)
      for (int step = 0; step < 20 && *flags[i] && roomFor(kLongestVisit); ++step)
        if (!pressIfShown("MissionPop", "Btn_" + std::to_string(i + 1))) break;
    pressIfShown("UIManager", "x_missionpop");
    return true;
  }
  // The next part, sent for with rubies: the plain offer, or the dearer one past its lock.
  const auto partPrice = nextPartPrice();
  if (partFits && !GameVar.TEKBE_SHOW && partPrice && GameVar.GEM >= *partPrice &&
      pressIfShown("UIManager", "tekbaepop")) {
    if (!pressIfShown("TekbaePop", "Balsong_Nomal") && !pressIfShown("TekbaePop", "Balsong_Pre"))
      pressIfShown("UIManager", "x_tekbaepop");
    return true;
  }
  return false;
}

bool AutoPlayer::buyUpgrades() {
  if (frames_ < nextShop_) return false;
  nextShop_ = frames_ + kShopEvery;
  UpgradePop* pop = upgrades_;
  TouchManager* touch = touch_;
  if (!pop || !touch) return false;
  const auto& lines = upgradeLines();
  auto open = [&](int i) { return lines[i].goldLimit == 0 || lines[i].level() < lines[i].goldLimit; };
  // The line the policy buys next; none when it cannot pay for it. Neither policy buys a speed
  // level that would leave the hero tiring (with the part it is about to take counted in); the
  // HP lines then come first.
  auto choice = [&]() -> std::optional<int> {
    const int parts = partsWanted();
    const Shortfall now = shortfallAt(tapCostWith(0, parts));
    const bool speedFits = !now.any() && !shortfallAt(tapCostWith(1, parts)).any();
    auto affordable = [&](int i) { return open(i) && GameVar.COIN >= priceOf(*pop, i); };
    auto cheaper = [&](std::optional<int> best, int i) {
      return !best || priceOf(*pop, i) < priceOf(*pop, *best) ? std::optional<int>(i) : best;
    };
    if (policy_ == BuyPolicy::Speed) {
      if (speedFits) return affordable(0) ? std::optional<int>(0) : std::nullopt;
      // The line that is short, the cheaper one when both are; after the speed level, when
      // only that level would make one short.
      const Shortfall after = now.any() ? now : shortfallAt(tapCostWith(1, parts));
      std::optional<int> line;
      if (after.gauge) line = cheaper(line, 1);
      if (after.recovery) line = cheaper(line, 2);
      if (!line || !affordable(*line)) return std::nullopt;
      return line;
    }
    std::optional<int> best;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
      if (open(i) && (i != 0 || speedFits)) best = cheaper(best, i);
    if (best && !affordable(*best)) return std::nullopt;
    return best;
  };
  // The prices are the popup's, written when it last opened and after each purchase; before
  // the first opening they are all 0, and the player opens it to see them.
  if (!choice()) return false;
  if (!pressIfShown("UIManager", "upgrade")) return false;
  while (roomFor(kLongestVisit)) {
    const auto i = choice();
    if (!i) break;
    const BigAmount before = GameVar.COIN;
    if (!pressIfShown("UpgradePop", lines[*i].button) || GameVar.COIN == before) break;
  }
  pressIfShown("UIManager", "x_upgrade");
  return true;
}

bool AutoPlayer::enterChallenge() {
  if (GameVar.TEKBE_SHOW || GameVar.GOLD_FEVER_TIME || GameVar.AUTO) return false;
  // The checkpoint stage to win next, the load to pull next, the highest open race tier.
  if (!GameVar.SPEED_COUNING && GameVar.checklimit_max_index < 51 &&
      tryEnter(checkpoints_, "speed", GameVar.checklimit_max_index + 1, "speedpop", "CheckPointPop", "enter_speed"))
    return true;
  if (GameVar.power_max_index < 24 &&
      tryEnter(loads_, "power", GameVar.power_max_index + 1, "powerpop", "PowerRacePop", "enter_power"))
    return true;
  if (races_)
    for (int tier = 6; tier >= 1; --tier)
      if (races_->Open(tier)) return tryEnter(races_, "race", tier, "racepop", "RacePop", "enter_race");
  return false;
}

bool AutoPlayer::tryEnter(const Component* popup, const std::string& kind, int stage,
                          std::string_view openOp, std::string_view popupClass, std::string_view enterOp) {
  if (!popup) return false;  // a challenge this build of the game does not have
  const std::string key = kind + " " + std::to_string(stage);
  const auto lost = lostAt_.find(key);
  if (lost != lostAt_.end() && frames_ < lost->second.frame + kRetryAfter &&
      GameVar.zur_speed_big_total * kRetryGrowthDen < lost->second.speedTotal * kRetryGrowthNum)
    return false;
  // Entry asks for a hero standing still: stop pedalling and look again soon. A tired hero
  // stands too, but the challenge's countdown would not give him the rest back.
  if (GameVar.TIRED_ING || (touch_ && (!touch_->STOP || touch_->SPRINT_TIME))) {
    waitingToStand_ = true;
    return false;
  }
  if (!pressIfShown("UIManager", openOp)) return false;
  if (!pressIfShown(popupClass, enterOp, std::to_string(stage))) {
    pressIfShown("UIManager", "x_" + std::string(openOp));
    return true;
  }
  // Counted as lost until a win moves the ladder past it; a won race tier is entered again
  // only while a higher one stays closed.
  lostAt_[key] = {GameVar.zur_speed_big_total, frames_};
  return true;
}

}  // namespace zb
