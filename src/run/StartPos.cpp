/*
 * Shifts the object sideways once, at Start, by half the width the canvas has beyond a 960 x 640
 * shape.
 */
#include "run/StartPos.h"

#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(StartPos);

const zb::FieldList& StartPos::fields() const {
  static const zb::FieldList list = zb::FieldTable<StartPos>().add("aLeft", &StartPos::aLeft).list();
  return list;
}

float StartPos::Shift(float width, float height) {
  if (height <= 0) return 0;
  // A 1280 x 640 canvas gives (1280 - 960) x 0.5 = 160; a 3:2 one gives 0, a narrower one a
  // negative shift.
  return (width / height * 640 - 960) * 0.5f;
}

void StartPos::Start() {
  const float s = Shift(zb::Input::kCanvasWidth, zb::Input::kCanvasHeight);
  transform().localPosition.x += aLeft ? -s : s;
}
