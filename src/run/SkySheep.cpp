/*
 * Moves an object back and forth along local x: Update turns it at the ends, Turn turns it on
 * demand, and Face keeps the picture in step with movingRight.
 */
#include "run/SkySheep.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(SkySheep);

const zb::FieldList& SkySheep::fields() const {
  static const zb::FieldList list = zb::FieldTable<SkySheep>()
      .add("speed", &SkySheep::speed)
      .add("rightEnd", &SkySheep::rightEnd)
      .add("leftEnd", &SkySheep::leftEnd)
      .add("movingRight", &SkySheep::movingRight)
      .list();
  return list;
}

const zb::OpList& SkySheep::ops() const {
  static const zb::OpList list = zb::OpTable<SkySheep>().add("Turn", &SkySheep::Turn).list();
  return list;
}

void SkySheep::Turn() {
  movingRight = !movingRight;
  Face(movingRight);
}

// Turning about the vertical axis mirrors the picture: the sign of the x scale.
void SkySheep::Face(bool right) {
  zb::Vec2& s = transform().localScale;
  // Taking fabs first makes the call repeatable: with s.x at -2, Face(false) leaves -2 and
  // Face(true) gives 2.
  s.x = right ? std::fabs(s.x) : -std::fabs(s.x);
}

void SkySheep::Update() {
  float& x = transform().localPosition.x;
  const float step = speed * scene().time().smoothDeltaTime;
  if (movingRight) {
    x += step;
    // Only the end ahead is tested, so a sheep that overshot rightEnd walks back without turning
    // again.
    if (x > rightEnd) {
      movingRight = false;
      Face(false);
    }
  } else {
    x -= step;
    if (x < leftEnd) {
      movingRight = true;
      Face(true);
    }
  }
}
