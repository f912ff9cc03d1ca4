// The race bar's markers. After everything else has moved each frame, every gauge turns a
// distance into a spot on the bar (stored in the player state for the figures), and the
// opponents' gauges count arrivals: once every opponent is in before the hero, the race or
// match is lost (the hub's give_up, reached by name).
//
// Races: one object carries WhereGage (the hero's marker me_t) and the six racer gauges
// WhereGage_Racer_1 .. _6; enabling it enables only the running tier's racer gauge, whose
// markers are the children "r_1" .. "r_5". PvP: WhereGageMe_pvp for the hero and WhereGageUser
// for the rival (marker "r_1"), both measured against the target of this frame.
//
// Once the hero is in, the race is decided: an opponent counted in that same frame still
// counts (and so ranks ahead of him), but no gauge ends the run as lost any more.
#pragma once

#include "engine/Component.h"

class UIManager;

// The hero's marker in a race.
class WhereGage : public zb::Component {
 public:
  const char* className() const override { return "WhereGage"; }
  const zb::FieldList& fields() const override;

  zb::SceneObject* me_t = nullptr;

 protected:
  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;
};

// The hero's marker in PvP.
class WhereGageMe_pvp : public zb::Component {
 public:
  const char* className() const override { return "WhereGageMe_pvp"; }
  const zb::FieldList& fields() const override;

  zb::SceneObject* me_t = nullptr;

 protected:
  void Start() override;
  void LateUpdate() override;
};

// The markers of one tier's racers; each tier registers its own class.
class WhereGage_Racer : public zb::Component {
 public:
  const zb::FieldList& fields() const override;

  UIManager* aUIManager = nullptr;
  int tier() const { return tier_; }

 protected:
  explicit WhereGage_Racer(int tier) : tier_(tier) {}
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  zb::SceneObject* marker(int racer) const;
  int tier_;
};

#define ZB_WHERE_GAGE_RACER(N)                                              \
  class WhereGage_Racer_##N : public WhereGage_Racer {                      \
   public:                                                                  \
    WhereGage_Racer_##N() : WhereGage_Racer(N) {}                           \
    const char* className() const override { return "WhereGage_Racer_" #N; } \
  };
ZB_WHERE_GAGE_RACER(1)
ZB_WHERE_GAGE_RACER(2)
ZB_WHERE_GAGE_RACER(3)
ZB_WHERE_GAGE_RACER(4)
ZB_WHERE_GAGE_RACER(5)
ZB_WHERE_GAGE_RACER(6)
#undef ZB_WHERE_GAGE_RACER

// The PvP rival's marker "r_1".
class WhereGageUser : public zb::Component {
 public:
  const char* className() const override { return "WhereGageUser"; }
  const zb::FieldList& fields() const override;

  UIManager* aUIManager = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
};
