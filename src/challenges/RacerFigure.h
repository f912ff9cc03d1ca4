// The opponents on the track. A figure never shows its true distance: it compares its spot on
// the race bar with the hero's and runs ahead out of view, drops back out of view, or rides
// beside the hero around a point redrawn every 0.2 s. Racers of tiers 1-4 also take the ready
// pose at the countdown's ready step and drop it at the result; tier 5's rockets light their
// flames at the go signal.
//
// A racer's object is named "racer_T_R" (tier T, racer R): R picks its lane and its start.
// Every tier registers its own class (Racer_1_1 .. Racer_6_1); pvp_wang_move places the PvP
// rival the same way with its own points.
#pragma once

#include <array>

#include "engine/Component.h"
#include "run/GameEvent.h"

namespace zb {
class Animator;
}
class GameManager;

class RacerFigure : public zb::Component {
 public:
  using Point = std::array<float, 3>;

  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  void change_middle_target();
  void ReadyMan();
  void IdleMan();
  void RunMan();

  Point front_target_vec{};
  Point back_target_vec{};
  Point middle_target_vec{};
  Point close_front_vec{};
  Point close_back_vec{};
  Point temp{};
  float gap = 0;
  float sp = 10000;
  zb::SceneObject* t = nullptr;
  zb::Animator* RunAnim = nullptr;
  GameManager* aGameManager = nullptr;

  // Which point a figure `gap` bar units ahead of the hero heads for (0 front, 1 close front,
  // 2 middle, 3 close back, 4 back), given whether the hero stands still.
  enum class Target { Front, CloseFront, Middle, CloseBack, Back };
  static Target Choose(float gap, bool heroStands);

  // Per racer 1..5 of a tier: its lane y and start x.
  struct Lanes {
    std::array<float, 5> y;
    std::array<float, 5> startX;
    bool animated;  // tiers 1-4 ride an animated rider (the child "racer")
  };

 protected:
  RacerFigure(int tier, const Lanes& lanes) : tier_(tier), lanes_(&lanes) {}
  // The PvP rival: its own points, no lanes, no events.
  RacerFigure() = default;
  static zb::OpList FigureOps();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // The figure's own spot on the bar and whether the run has started moving it.
  virtual float OwnPosition() const;
  virtual bool Moving() const;
  virtual void SetPoints();
  virtual Point StartPoint() const { return temp; }

  float middle_lo = 853;
  float middle_hi = 1052;

 private:
  void SetFlag(const char* flag, bool on);
  void MoveToward(const Point& p, float maxStep);

  int tier_ = 0;
  int racer_ = 0;  // from the name; 0 when the name is not a racer's
  const Lanes* lanes_ = nullptr;
  GameEvent::Token listening_ = GameEvent::MakeToken();
};

#define ZB_RACER_FIGURE(N)                                      \
  class Racer_##N##_1 : public RacerFigure {                    \
   public:                                                      \
    Racer_##N##_1();                                            \
    const char* className() const override { return "Racer_" #N "_1"; } \
  };
ZB_RACER_FIGURE(1)
ZB_RACER_FIGURE(2)
ZB_RACER_FIGURE(3)
ZB_RACER_FIGURE(4)
ZB_RACER_FIGURE(6)
#undef ZB_RACER_FIGURE

// Tier 5's rockets: no rider animation; flames lit at the go signal, out when the stage hides.
class Racer_5_1 : public RacerFigure {
 public:
  Racer_5_1();
  const char* className() const override { return "Racer_5_1"; }
  const zb::OpList& ops() const override;
  void Fire();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void ShowFlames(bool on);
  GameEvent::Token fireListening_ = GameEvent::MakeToken();
};

// The PvP rival's figure.
class pvp_wang_move : public RacerFigure {
 public:
  pvp_wang_move() { middle_lo = 806; middle_hi = 1005; }
  const char* className() const override { return "pvp_wang_move"; }

 protected:
  void Awake() override;
  float OwnPosition() const override;
  bool Moving() const override;
  void SetPoints() override;
  Point StartPoint() const override { return {1320, 355, -500}; }
};
