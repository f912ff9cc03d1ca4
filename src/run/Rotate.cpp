/*
 * Spins a wheel by keeping its own angle and writing it to the transform in LateUpdate.
 * Separately, the Hop routine plays the "flyup" animation at intervals that follow GameVar.sp_lv.
 */
#include "run/Rotate.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(Rotate);

const zb::FieldList& Rotate::fields() const {
  static const zb::FieldList list = zb::FieldTable<Rotate>()
      .add("angle", &Rotate::angle)
      .add("sp", &Rotate::sp)
      .add("tire_time", &Rotate::tire_time)
      .addRef("TireAni", &Rotate::TireAni)
      .list();
  return list;
}

const zb::OpList& Rotate::ops() const {
  static const zb::OpList list = zb::OpTable<Rotate>().add("SetSpeed", &Rotate::SetSpeed).list();
  return list;
}

void Rotate::SetSpeed(float speed) { sp = GameVar.tire_sort < 2 ? speed : 2 * speed; }

void Rotate::Awake() {
  if (!TireAni) TireAni = gameObject().GetComponent<zb::Animator>();
}

void Rotate::Start() {
  // Checked once, at Start: a bike that begins with more than 16 parts never gets the hop routine.
  if (GameVar.bupum_index <= 16) StartCoroutine(Hop());
}

void Rotate::LateUpdate() {
  transform().localRotation = angle;
  angle -= sp * scene().time().deltaTime;
}

zb::Routine Rotate::Hop() {
  // Seconds until the next hop by speed state: faster riding hops more often.
  static constexpr float kWait[] = {5, 4, 3, 1.5f, 0.5f, 0.2f};
  for (;;) {
    co_await zb::Wait(tire_time);
    // The routine idles instead of ending, so hops resume if the count drops to 16 or below.
    if (GameVar.bupum_index > 16) continue;  // the loaded bike no longer hops
    const int lv = GameVar.sp_lv;
    if (lv > 0 && TireAni) TireAni->Play("flyup");
    // The range check guards the table index; outside 0 to 5 the previous wait is kept. State 0
    // waits 5 seconds without hopping, state 5 only 0.2.
    if (lv >= 0 && lv <= 5) tire_time = kWait[lv];
  }
}
