// A flash of light: each time it is shown it waits dark for `delay` seconds, then dims from its
// starting brightness to nothing over `duration`. Its brightness is the sprite's alpha.
#pragma once

#include "engine/Component.h"

namespace zb {
class Sprite;
}

class DestroyLight : public zb::Component {
 public:
  const char* className() const override { return "DestroyLight"; }
  const zb::FieldList& fields() const override;

  float delay = 0;
  float duration = 1;
  zb::Sprite* light = nullptr;  // on the same object when not set
  float intensity = -1;         // the starting brightness; < 0: the sprite's alpha when created

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  zb::Routine Fade();
};
