/*
 * Describes the hit rectangle and works out its size on each request, so a later change to the
 * sprite's size is picked up.
 */
#include "engine/Collider.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

namespace zb {

const FieldList& Collider::fields() const {
  static const FieldList list = FieldTable<Collider>()
                                    .add("width", &Collider::width)
                                    .add("height", &Collider::height)
                                    .add("offset", &Collider::offset)
                                    .add("isTrigger", &Collider::isTrigger)
                                    .list();
  return list;
}

Rect Collider::localRect() const {
  float w = width, h = height;
  // Each axis falls back on its own; with no Sprite found, an unset size stays as it is.
  if (w <= 0 || h <= 0) {
    if (const Sprite* s = gameObject().GetComponent<Sprite>()) {
      if (w <= 0) w = s->width;
      if (h <= 0) h = s->height;
    }
  }
  // Offset is the centre: width 40 at offset 10 spans -10 to 30.
  return {offset[0] - w / 2, offset[1] - h / 2, w, h};
}

ZB_REGISTER_COMPONENT(Collider);

}  // namespace zb
