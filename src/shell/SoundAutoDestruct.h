// Removes its sound object once the sound has finished (checked every half second).
#pragma once

#include "engine/Component.h"

class SoundAutoDestruct : public zb::Component {
 public:
  const char* className() const override { return "SoundAutoDestruct"; }

 protected:
  void OnEnable() override;

 private:
  zb::Routine Watch();
};
