// An opponent's wheel: after everything else has moved each frame it turns at `sp` degrees a
// second. A racer's wheels stand still while taps are locked (the countdown, a result);
// the PvP rival's (PvpTire) until the rival has ridden its first tick.
#pragma once

#include "engine/Component.h"

class RacerTire : public zb::Component {
 public:
  const char* className() const override { return "RacerTire"; }
  const zb::FieldList& fields() const override;

  zb::SceneObject* t = nullptr;
  float angle = 0;
  float sp = 2000;
  zb::SceneObject* TireAni = nullptr;  // kept for the scene; the turning is done here

 protected:
  void Awake() override;
  void LateUpdate() override;
  virtual bool Still() const;
};

class PvpTire : public RacerTire {
 public:
  const char* className() const override { return "PvpTire"; }

 protected:
  bool Still() const override;
};
