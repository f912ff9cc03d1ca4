// The view of the world. Its object's world position is the centre of the screen; zoom is screen
// pixels per world unit. The active, enabled camera of highest depth outside any canvas is used.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Geometry.h"

namespace zb {

class Camera : public Component {
 public:
  const char* className() const override { return "Camera"; }
  const FieldList& fields() const override;

  float zoom = 1;
  int depth = 0;
  Color clearColor{0.2f, 0.2f, 0.25f, 1};

  // World (y up) to screen pixels of the 720 x 1280 canvas (origin top left, y down) and back.
  Affine2 worldToScreen() const;
  Vec2 WorldToScreenPoint(Vec2 world) const { return worldToScreen().apply(world); }
  Vec2 ScreenToWorldPoint(Vec2 screen) const { return worldToScreen().inverse().apply(screen); }
};

}  // namespace zb
