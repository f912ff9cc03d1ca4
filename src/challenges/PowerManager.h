// The power place's loads: one picture per stage, children "2" .. "24", of which only the
// chosen stage's shows while the place is open, with the dust it raises dragged behind it
// (dust_t, placed and scaled per stage so it reads at that stage's camera pull-back).
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace zb {
class SceneObject;
}

class PowerManager : public zb::Component {
 public:
  const char* className() const override { return "PowerManager"; }
  const zb::FieldList& fields() const override;

  zb::SceneObject* dust_t = nullptr;  // has a child "effect", the dust's picture

  struct Dust {
    zb::Vec2 at;
    float scale;
  };
  // Where the dust of stage k sits; false for a number outside the stages.
  static bool DustOf(int k, Dust& out);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
