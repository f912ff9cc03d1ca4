/*
 * Turns a wheel by stepping its angle each frame unless Still says otherwise. PvpTire shares the
 * turning and changes only that test, from the tap lock to the rival's distance.
 */
#include "challenges/RacerTire.h"

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(RacerTire);
ZB_REGISTER_COMPONENT(PvpTire);

const zb::FieldList& RacerTire::fields() const {
  static const zb::FieldList list = zb::FieldTable<RacerTire>()
                                        .addRef("t", &RacerTire::t)
                                        .add("angle", &RacerTire::angle)
                                        .add("sp", &RacerTire::sp)
                                        .addRef("TireAni", &RacerTire::TireAni)
                                        .list();
  return list;
}

void RacerTire::Awake() {
  if (!t) t = &gameObject();
}

bool RacerTire::Still() const { return GameVar.TOUCH_STOP; }
bool PvpTire::Still() const { return GameVar.pvp_user_distance.isZero(); }

void RacerTire::LateUpdate() {
  if (Still()) return;
  // The angle is applied before it is stepped, so the first turning frame shows the starting
  // angle. At 2000 degrees a second, a 0.02 s frame adds 40 degrees.
  t->transform().localRotation = angle;
  angle -= sp * scene().time().deltaTime;
}
