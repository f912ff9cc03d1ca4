// The auto-run button's icon: its press toggles auto-run (the ride controller's own start and
// stop), and it spins counter-clockwise while auto-run is on, resting where it stopped when off.
#pragma once

#include "engine/Component.h"

class TouchManager;

class RotateIcon : public zb::Component {
 public:
  const char* className() const override { return "RotateIcon"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  float angle = 0;
  // Found by the tag "touch_manager" when missing.
  TouchManager* aTouchManager = nullptr;
  static constexpr float kDegreesPerSecond = 300;

  // On: "button" and stop; off: "auto" and start.
  void auto_start();

 protected:
  void LateUpdate() override;
};
