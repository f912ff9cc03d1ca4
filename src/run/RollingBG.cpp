/*
 * Scrolls a backdrop layer to the left and wraps it around. ChangeSpeed, run by the game manager's
 * speed event, turns the current speed total into ScrollSpeed; LateUpdate only applies that value
 * each frame.
 */
#include "run/RollingBG.h"

#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/GameManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(RollingBG);
ZB_REGISTER_COMPONENT(RollingBG_1);
ZB_REGISTER_COMPONENT(RollingBG_2);

const zb::FieldList& RollingBG::fields() const {
  static const zb::FieldList list = zb::FieldTable<RollingBG>()
      .add("ScrollSpeed", &RollingBG::ScrollSpeed)
      .addRef("aGameManager", &RollingBG::aGameManager)
      .list();
  return list;
}

const zb::OpList& RollingBG::ops() const {
  static const zb::OpList list =
      zb::OpTable<RollingBG>().add("ChangeSpeed", &RollingBG::ChangeSpeed).list();
  return list;
}

void RollingBG::Start() {
  scene().FindByTag(aGameManager, "gamemanager");
  if (aGameManager) aGameManager->aChangeSpeedEvent += [this] { ChangeSpeed(); };
}

void RollingBG::ChangeSpeed() {
  BigAmount v = GameVar.place == "power" ? GameVar.get_Gamso_Amount_Power()
                                         : GameVar.zur_speed_big_total;
  // The layer's own slot receives the plain total, before the sprint factor and the cap are
  // applied.
  BigAmount* slot = layer_.slot == 1   ? &GameVar.bg_1_temp
                    : layer_.slot == 2 ? &GameVar.bg_2_temp
                                       : &GameVar.bg_3_temp;
  *slot = v;
  // Zero needs its own case, because the offset alone would keep the layer moving, at 200 units
  // per second for the nearest one.
  if (v.isZero()) {
    ScrollSpeed = 0;
    return;
  }
  if (GameVar.SPRINT) v *= 10;
  // Capped after the sprint factor, so sprinting cannot exceed the limit. Nearest layer: a total
  // of 30 gives 30 * 70 + 200 = 2300; sprinting with 60 makes 600, capped to 450, giving 31700.
  if (v > layer_.cap) v = layer_.cap;
  ScrollSpeed = v.toFloat() * layer_.factor + layer_.offset;
}

void RollingBG::LateUpdate() {
  if (GameVar.sp_lv == 0) return;  // the hero stands: the road stops where it is
  zb::Vec3& p = transform().localPosition;
  p.x -= ScrollSpeed * scene().time().smoothDeltaTime;
  p.y = kY;
  p.z = layer_.depth;
  if (p.x <= kWrapAt) p.x = kWrapTo;
}
