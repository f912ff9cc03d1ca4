/*
 * Builds the view transform from the camera object's position and zoom, ending in the mapping
 * canvases use.
 */
#include "engine/Camera.h"

#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

namespace zb {

const FieldList& Camera::fields() const {
  static const FieldList list = FieldTable<Camera>()
                                    .add("zoom", &Camera::zoom)
                                    .add("depth", &Camera::depth)
                                    .add("clearColor", &Camera::clearColor)
                                    .list();
  return list;
}

Affine2 Camera::worldToScreen() const {
  const Vec3 at = transform().position();
  // Applied right to left: with the camera at (10, 0) and zoom 2, world (15, 0) becomes (5, 0),
  // (10, 0), then pixel (370, 640).
  return Canvas::toScreen() * Affine2::scaling({zoom, zoom}) * Affine2::translation({-at.x, -at.y});
}

ZB_REGISTER_COMPONENT(Camera);

}  // namespace zb
