/*
 * Fades a sprite's alpha in a coroutine that starts on each enabling.
 */
#include "run/DestroyLight.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

ZB_REGISTER_COMPONENT(DestroyLight);

const zb::FieldList& DestroyLight::fields() const {
  static const zb::FieldList list = zb::FieldTable<DestroyLight>()
      .add("delay", &DestroyLight::delay)
      .add("duration", &DestroyLight::duration)
      .addRef("light", &DestroyLight::light)
      .add("intensity", &DestroyLight::intensity)
      .list();
  return list;
}

void DestroyLight::Awake() {
  if (!light) light = gameObject().GetComponent<zb::Sprite>();
  // The alpha has to be read here, before OnEnable sets it to 0. A negative intensity means it was
  // not set.
  if (intensity < 0) intensity = light ? light->color.a : 1;
}

void DestroyLight::OnEnable() {
  if (light) light->color.a = 0;
  StartCoroutine(Fade());
}

zb::Routine DestroyLight::Fade() {
  if (delay > 0) co_await zb::Wait(delay);
  float t = 0;
  for (;;) {
    // Falls in a straight line: with a duration of 2, k is 0.75 after 0.5 s. A duration of 0 gives
    // k = 0 at once and avoids the division.
    const float k = duration > 0 ? std::max(0.0f, 1 - t / duration) : 0;
    if (light) light->color.a = intensity * k;
    if (k <= 0) co_return;
    co_await zb::NextFrame();
    t += scene().time().deltaTime;
  }
}
