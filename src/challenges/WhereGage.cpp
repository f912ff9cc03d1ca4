/*
 * Turns the distances of hero, racers and PvP rival into marker positions in LateUpdate and
 * records which opponents have arrived. An opponent's gauge sets his arrival flag when his
 * position first reaches the finish, and after that skips him. The flags live in GameVar and are
 * cleared when the track is enabled, so a gauge depends on that reset before each run. The hero's
 * gauges only read his own flag.
 */
#include "challenges/WhereGage.h"

#include <string>

#include "challenges/WherePosition.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(WhereGage);
ZB_REGISTER_COMPONENT(WhereGageMe_pvp);
ZB_REGISTER_COMPONENT(WhereGage_Racer_1);
ZB_REGISTER_COMPONENT(WhereGage_Racer_2);
ZB_REGISTER_COMPONENT(WhereGage_Racer_3);
ZB_REGISTER_COMPONENT(WhereGage_Racer_4);
ZB_REGISTER_COMPONENT(WhereGage_Racer_5);
ZB_REGISTER_COMPONENT(WhereGage_Racer_6);
ZB_REGISTER_COMPONENT(WhereGageUser);

namespace {

constexpr float kMeRow = -26.1f;
constexpr float kRivalRow = 30.4f;
constexpr float kDepth = -69;
constexpr zb::Vec3 kMeStart{where::kFinish, -21.6f, -36};
constexpr zb::Vec3 kRivalStart{where::kStart, 32, kDepth};

void Place(zb::SceneObject* marker, float x, float row) {
  if (marker) marker->transform().localPosition = {x, row, kDepth};
}

// Moves the hero's marker to his spot, pinned at the finish.
void FollowHero(zb::SceneObject* me_t, const BigAmount& target) {
  // The stored position is not pinned, so an overshoot stays visible to its readers: Position
  // stops at 20000 steps, which is 975. Only the marker is held at 325.
  GameVar.me_pos_vec_x = where::Position(GameVar.zur_distance, target);
  float x = GameVar.me_pos_vec_x;
  Place(me_t, x >= where::kFinish ? where::kFinish : x, kMeRow);
}

// The opponents have won, unless the hero is already in: then his result stands.
void LoseUnlessArrived(zb::Scene& s, UIManager* hub) {
  if (GameVar.ME_WANJU || !hub) return;
  s.SendMessage(&hub->gameObject(), "give_up");
}

// Returns the flag's address so that the caller can both test and set it. LateUpdate dereferences
// the result without a test, so it relies on racer_count staying within 1 to 5.
bool* RacerArrived(int racer) {
  switch (racer) {
    case 1: return &GameVar.RACER_1_WANJU;
    case 2: return &GameVar.RACER_2_WANJU;
    case 3: return &GameVar.RACER_3_WANJU;
    case 4: return &GameVar.RACER_4_WANJU;
    case 5: return &GameVar.RACER_5_WANJU;
    default: return nullptr;
  }
}

}  // namespace

// --- the hero in a race

const zb::FieldList& WhereGage::fields() const {
  static const zb::FieldList list =
      zb::FieldTable<WhereGage>().addRef("me_t", &WhereGage::me_t).list();
  return list;
}

void WhereGage::Start() {
  if (me_t) me_t->transform().localPosition = kMeStart;
}

void WhereGage::OnEnable() {
  // The racer gauges sit on this same object. One of another tier left enabled would move the same
  // markers and count its own arrivals into the shared flags and race_rank.
  for (const auto& c : gameObject().components())
    if (auto* racers = dynamic_cast<WhereGage_Racer*>(c.get()))
      racers->setEnabled(racers->tier() == GameVar.race_sort);
}

void WhereGage::LateUpdate() {
  if (GameVar.ME_WANJU) {
    Place(me_t, where::kFinish, kMeRow);
    return;
  }
  FollowHero(me_t, GameVar.total_distance);
}

// --- the hero in PvP

const zb::FieldList& WhereGageMe_pvp::fields() const {
  static const zb::FieldList list =
      zb::FieldTable<WhereGageMe_pvp>().addRef("me_t", &WhereGageMe_pvp::me_t).list();
  return list;
}

void WhereGageMe_pvp::Start() {
  if (me_t) me_t->transform().localPosition = kMeStart;
}

void WhereGageMe_pvp::LateUpdate() {
  // The marker and the stored position stay as the last frame left them.
  if (GameVar.ME_WANJU) return;
  FollowHero(me_t, GameVar.get_pvp_distance());
}

// --- the racers of one tier

const zb::FieldList& WhereGage_Racer::fields() const {
  static const zb::FieldList list =
      zb::FieldTable<WhereGage_Racer>().addRef("aUIManager", &WhereGage_Racer::aUIManager).list();
  return list;
}

zb::SceneObject* WhereGage_Racer::marker(int racer) const {
  return gameObject().child("r_" + std::to_string(racer));
}

void WhereGage_Racer::Awake() { scene().FindByTag(aUIManager, "ui_manager"); }

void WhereGage_Racer::OnEnable() {
  const int count = GameVarRecord::racer_count(tier_);
  // All five names are visited whatever the tier, so markers beyond the count are hidden: with a
  // count of 2, r_1 and r_2 show and the others do not.
  for (int k = 1; k <= 5; ++k) {
    zb::SceneObject* m = marker(k);
    if (!m) continue;
    m->transform().localPosition = kRivalStart;
    m->SetActive(k <= count);
  }
}

void WhereGage_Racer::LateUpdate() {
  const int count = GameVarRecord::racer_count(tier_);
  // Every racer in before the hero: 5 arrivals (tier 3: 2) with him still riding.
  const int lastArrival = count == 2 ? 1 : 4;
  // Racers are taken by number, so of two who reach the finish in the same frame the lower number
  // is counted first.
  for (int k = 1; k <= count; ++k) {
    bool* arrived = RacerArrived(k);
    // Skipping him here keeps one arrival from being counted again every frame.
    if (*arrived) continue;
    // Measured against the same target as the hero's marker, so the two positions compare
    // directly.
    float x = where::Position(*GameVar.racer_distance(tier_, k), GameVar.total_distance);
    *GameVar.racer_pos_vec_x(tier_, k) = x;
    zb::SceneObject* m = marker(k);
    Place(m, x, kRivalRow);
    if (x < where::kFinish) continue;
    // The call above may have drawn him past the end of the bar; this one pulls the marker back,
    // while the stored position keeps the overshoot.
    Place(m, where::kFinish, kRivalRow);
    GameVar.race_rank += 1;
    *arrived = true;
    // The rank is raised before this test, so it is the fifth arrival of five (5 > 4), or the
    // second of two (2 > 1), that loses the race.
    if (GameVar.race_rank > lastArrival) LoseUnlessArrived(scene(), aUIManager);
  }
}

// --- the PvP rival

const zb::FieldList& WhereGageUser::fields() const {
  static const zb::FieldList list =
      zb::FieldTable<WhereGageUser>().addRef("aUIManager", &WhereGageUser::aUIManager).list();
  return list;
}

void WhereGageUser::Awake() { scene().FindByTag(aUIManager, "ui_manager"); }

void WhereGageUser::OnEnable() {
  if (zb::SceneObject* m = gameObject().child("r_1")) m->transform().localPosition = kRivalStart;
}

// Goes through the same steps as one racer, but counts no rank: a single arrival is enough to lose
// the match.
void WhereGageUser::LateUpdate() {
  if (GameVar.USER_WANJU) return;
  float x = where::Position(GameVar.pvp_user_distance, GameVar.get_pvp_distance());
  GameVar.pvp_user_pos_vec_x = x;
  zb::SceneObject* m = gameObject().child("r_1");
  Place(m, x, kRivalRow);
  if (x < where::kFinish) return;
  Place(m, where::kFinish, kRivalRow);
  // Set before the message goes out, so that give_up already finds the rival in and the next frame
  // returns at the top.
  GameVar.USER_WANJU = true;
  LoseUnlessArrived(scene(), aUIManager);
}
