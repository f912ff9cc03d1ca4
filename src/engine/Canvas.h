// Marks a UI subtree. Its descendants are placed in design-canvas units (720 x 1280, origin at
// the canvas centre, y up) and drawn over the world; the canvas object's own transform is not
// used. Canvases are drawn by `order`, higher on top.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace zb {

class Canvas : public Component {
 public:
  const char* className() const override { return "Canvas"; }
  const FieldList& fields() const override;

  int order = 0;

  // Canvas units to screen pixels (origin top left, y down).
  static Affine2 toScreen();
};

}  // namespace zb
