/*
 * Lowers the object from a height of 75 until it reaches floor_y, where STOP ends the fall, while
 * a repeating timer plays the star animations one after another. Disabling restores the height and
 * STOP, so the next showing falls again.
 */
#include "run/BigCoin.h"

#include <string>

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(BigCoin);

const zb::FieldList& BigCoin::fields() const {
  static const zb::FieldList list = zb::FieldTable<BigCoin>()
      .add("star_index", &BigCoin::star_index)
      .add("STOP", &BigCoin::STOP)
      .add("fall_speed", &BigCoin::fall_speed)
      .add("floor_y", &BigCoin::floor_y)
      .list();
  return list;
}

const zb::OpList& BigCoin::ops() const {
  static const zb::OpList list = zb::OpTable<BigCoin>().add("Star", &BigCoin::Star).list();
  return list;
}

void BigCoin::Awake() {
  for (int i = 0; i < 3; ++i)
    if (zb::SceneObject* s = gameObject().Find("basic/s_" + std::to_string(i + 1)))
      stars[i] = s->GetComponent<zb::Animator>();
}

void BigCoin::OnEnable() {
  if (!IsInvoking("Star")) InvokeRepeating("Star", 0.1, 0.2);
}

void BigCoin::Star() {
  if (star_index >= 0 && star_index < 3 && stars[star_index]) stars[star_index]->Play("star");
  if (++star_index >= 3) {
    CancelInvoke("Star");
    star_index = 0;
  }
}

void BigCoin::LateUpdate() {
  if (STOP) return;
  float y = transform().localPosition.y - fall_speed * scene().time().smoothDeltaTime;
  // A step can overshoot, so the height is clamped: at 2500 a second a 0.02 s frame moves 50
  // units, and the 520 units from 75 to -445 take 11 frames.
  if (y <= floor_y) {
    y = floor_y;
    STOP = true;
  }
  transform().localPosition = {0, y, 0};
}

void BigCoin::OnDisable() {
  transform().localPosition = {0, 75, 0};
  STOP = false;
}
