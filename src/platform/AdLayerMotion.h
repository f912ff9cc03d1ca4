// One moving layer of a house-ad promo: it sways about where the scene put it, turns and
// breathes, on unscaled time so the promo plays on whatever the game's clock does. Each time
// the layer is shown it starts again from its rest pose.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace zb {

class AdLayerMotion : public Component {
 public:
  const char* className() const override { return "AdLayerMotion"; }
  const FieldList& fields() const override;

  float sway_x = 0;   // reach either way, canvas units
  float sway_y = 0;
  float period = 2;   // seconds of one sway
  float phase = 0;    // part of a period the sway starts at (0 to 1)
  float spin = 0;     // degrees per second
  float pulse = 0;    // scale change either way (0.1: 90 % to 110 %)

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Vec3 rest_;
  float restRotation_ = 0;
  Vec2 restScale_{1, 1};
  double t_ = 0;
};

}  // namespace zb
