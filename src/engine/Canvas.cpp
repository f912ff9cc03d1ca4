/*
 * Defines the canvas-to-pixel mapping, which Camera reuses as its last step.
 */
#include "engine/Canvas.h"

#include "engine/ComponentRegistry.h"
#include "engine/Input.h"

namespace zb {

const FieldList& Canvas::fields() const {
  static const FieldList list = FieldTable<Canvas>().add("order", &Canvas::order).list();
  return list;
}

Affine2 Canvas::toScreen() {
  // Negates y and moves the origin: (100, 50) lands on pixel (460, 590).
  return {1, 0, 0, -1, Input::kCanvasWidth / 2, Input::kCanvasHeight / 2};
}

ZB_REGISTER_COMPONENT(Canvas);

}  // namespace zb
