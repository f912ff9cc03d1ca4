/*
 * Moves local x back and forth between left and right; dir keeps the heading between frames, so a
 * pause resumes the same way.
 */
#include "run/Wang.h"

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(Wang);

const zb::FieldList& Wang::fields() const {
  static const zb::FieldList list = zb::FieldTable<Wang>()
      .add("speed", &Wang::speed)
      .add("left", &Wang::left)
      .add("right", &Wang::right)
      .add("dir", &Wang::dir)
      .list();
  return list;
}

void Wang::Update() {
  if (GameVar.place == "madang" || !GameVar.SPRINT) return;
  float& x = transform().localPosition.x;
  x += (dir >= 0 ? 1.0f : -1.0f) * speed * scene().time().smoothDeltaTime;
  // Clamping before turning removes the overshoot: 993 becomes 990 and dir -1.
  if (x >= right) {
    x = right;
    dir = -1;
  } else if (x <= left) {
    x = left;
    dir = 1;
  }
}
