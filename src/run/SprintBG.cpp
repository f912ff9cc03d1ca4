/*
 * Slides the object left along local x late in each frame and jumps it back at RollingBG's wrap
 * point, holding y and depth fixed.
 */
#include "run/SprintBG.h"

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/RollingBG.h"

ZB_REGISTER_COMPONENT(SprintBG);

const zb::FieldList& SprintBG::fields() const {
  static const zb::FieldList list =
      zb::FieldTable<SprintBG>().add("ScrollSpeed", &SprintBG::ScrollSpeed).list();
  return list;
}

void SprintBG::Awake() { startPosition = transform().localPosition; }

void SprintBG::LateUpdate() {
  zb::Vec3& p = transform().localPosition;
  // At 15000 units a second, a 0.02 s frame moves it 300 units.
  p.x -= ScrollSpeed * scene().time().smoothDeltaTime;
  p.y = RollingBG::kY;
  p.z = kDepth;
  if (p.x <= RollingBG::kWrapAt) p.x = RollingBG::kWrapTo;
}
