// The race track, shared by races and PvP. Showing it clears the last run (arrivals, the rank
// counter, the rival's and the running tier's racers' distances) and readies the music of the
// run on the track's camera, the race's or the match's; at the go signal it moves
// the racers, or the PvP rival, every 0.1 s until the hero arrives or gives up; hiding it
// stops both.
#pragma once

#include <string>

#include "engine/Component.h"
#include "state/BigAmount.h"

class GameManager;

class race_place : public zb::Component {
 public:
  const char* className() const override { return "race_place"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  // The distance racer `racer` (1..5) of tier `tier` (1..6) rides per tick; 0 for none.
  static BigAmount PerTick(int tier, int racer);
  static constexpr double kTick = 0.1;

  void Racer_go();
  void racer_start();
  void pvp_go();
  void pvp_start();

  GameManager* aGameManager = nullptr;
  std::string race_music = "bgm_race";
  std::string pvp_music = "bgm_pvp";

 protected:
  void Awake() override;
  void ReadyMusic();
  void OnEnable() override;
  void OnDisable() override;
};
