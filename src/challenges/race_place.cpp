/*
 * Moves the opponents during a run. Enabling the track resets the shared run state in GameVar;
 * Racer_go or pvp_go then starts a repeating call that adds each opponent's step to his distance,
 * which the gauges read to place the markers and set the arrival flags. Once the hero has arrived
 * or given up the ticks add nothing, though the repeating call itself goes on until the track is
 * disabled.
 */
#include "challenges/race_place.h"

#include <array>

#include "engine/AudioSource.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/GameManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(race_place);

namespace {

// Per tier, racers 1..5 (tier 3 has two): the fastest of tiers 1-4 is in after 250 ticks.
constexpr std::array<std::array<const char*, 5>, 6> kPerTick = {{
    {"40000000", "35000000", "31000000", "29000000", "20000000"},
    {"40000000000000", "35000000000000", "31000000000000", "29000000000000", "20000000000000"},
    {"400000000000000000", "200000000000000000", nullptr, nullptr, nullptr},
    {"40000000000000000000000", "35000000000000000000000", "31000000000000000000000",
     "29000000000000000000000", "20000000000000000000000"},
    {"7000000000000000000000000000", "5500000000000000000000000000",
     "3100000000000000000000000000", "2900000000000000000000000000",
     "2000000000000000000000000000"},
    {"8000000000000000000000000000000000", "5000000000000000000000000000000000",
     "4000000000000000000000000000000000", "3000000000000000000000000000000000",
     "2000000000000000000000000000000000"},
}};

bool RunOver() { return GameVar.ME_WANJU || GameVar.ME_GIVEUP; }

}  // namespace

const zb::FieldList& race_place::fields() const {
  static const zb::FieldList list =
      zb::FieldTable<race_place>()
          .addRef("aGameManager", &race_place::aGameManager)
          .add("race_music", &race_place::race_music)
          .add("pvp_music", &race_place::pvp_music)
          .list();
  return list;
}

const zb::OpList& race_place::ops() const {
  static const zb::OpList list = zb::OpTable<race_place>()
                                     .add("Racer_go", &race_place::Racer_go)
                                     .add("racer_start", &race_place::racer_start)
                                     .add("pvp_go", &race_place::pvp_go)
                                     .add("pvp_start", &race_place::pvp_start)
                                     .list();
  return list;
}

BigAmount race_place::PerTick(int tier, int racer) {
  // The texts are parsed once, on the first call. Null entries are passed over, and the check
  // against racer_count keeps them from being asked for.
  static const auto table = [] {
    std::array<std::array<BigAmount, 5>, 6> t{};
    for (int i = 0; i < 6; ++i)
      for (int k = 0; k < 5; ++k)
        if (kPerTick[i][k]) t[i][k] = BigAmount::parseOr(kPerTick[i][k], 0);
    return t;
  }();
  // The tier is tested first, so racer_count is not asked about a tier outside 1 to 6. For tier 3,
  // racer 2 the entry read is table[2][1].
  if (tier < 1 || tier > 6 || racer < 1 || racer > GameVarRecord::racer_count(tier)) return 0;
  return table[tier - 1][racer - 1];
}

void race_place::Awake() {
  scene().FindByTag(aGameManager, "gamemanager");
}

void race_place::OnEnable() {
  // A flag left from the last run would do harm: an opponent marked as arrived is skipped by his
  // gauge, and a hero marked as arrived or given up stops every tick.
  GameVar.race_rank = 0;
  GameVar.ME_WANJU = GameVar.ME_GIVEUP = false;
  GameVar.RACER_1_WANJU = GameVar.RACER_2_WANJU = GameVar.RACER_3_WANJU = false;
  GameVar.RACER_4_WANJU = GameVar.RACER_5_WANJU = false;
  GameVar.USER_WANJU = false;
  GameVar.pvp_user_distance = 0;
  // race_sort has to be set before the track is enabled. Only that tier's distances are cleared,
  // so a tier chosen later would start from its old ones.
  for (int k = 1; k <= GameVarRecord::racer_count(GameVar.race_sort); ++k)
    *GameVar.racer_distance(GameVar.race_sort, k) = 0;
  ReadyMusic();
}

// The track is shown before its camera, whose source then plays; the last run's result had
// switched it off.
void race_place::ReadyMusic() {
  auto* ui = scene().FindComponentWithTag<UIManager>("ui_manager");
  zb::SceneObject* cam = ui ? ui->race_cam_obj : nullptr;
  auto* music = cam ? cam->GetComponent<zb::AudioSource>() : nullptr;
  if (!music) return;
  // The clip goes in before the source is enabled, so the source comes on with this run's music.
  // Any place other than "pvp" gets the race music.
  music->clip = GameVar.place == "pvp" ? pvp_music : race_music;
  music->setEnabled(true);
}

void race_place::OnDisable() {
  // This ends the ticks even when the run is not over, and lets the next go pass its IsInvoking
  // test.
  CancelInvoke("racer_start");
  CancelInvoke("pvp_start");
}

void race_place::Racer_go() {
  // A second go during a run is ignored; two repeating calls would move the racers at double
  // speed.
  if (IsInvoking("racer_start")) return;
  if (GameVar.race_sort == 5 && aGameManager) aGameManager->RacerFiveFire();
  // The first step comes one tick after the go, not at once. At 0.1 s a tick, 250 ticks take 25
  // seconds.
  InvokeRepeating("racer_start", kTick, kTick);
}

// Racers who have arrived go on gaining distance, but their gauge no longer looks at it.
void race_place::racer_start() {
  if (RunOver()) return;
  const int tier = GameVar.race_sort;
  for (int k = 1; k <= GameVarRecord::racer_count(tier); ++k)
    *GameVar.racer_distance(tier, k) += PerTick(tier, k);
}

void race_place::pvp_go() {
  if (IsInvoking("pvp_start")) return;
  InvokeRepeating("pvp_start", kTick, kTick);
}

void race_place::pvp_start() {
  if (RunOver()) return;
  // The speed is a distance per tick, not per second: 30 adds 300 in a second. It is read afresh
  // each tick.
  GameVar.pvp_user_distance += GameVar.pvp_enemy_speed;
}
