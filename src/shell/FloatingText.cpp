/*
 * Books the removal of its own object, then moves and fades it each frame until that happens.
 * removeFromStart picks whether Awake or Start does the booking, so a kind must set it before
 * Awake runs. SetText and the fade both reach the label through TextLabel, so overriding that one
 * method redirects both.
 */
#include "shell/FloatingText.h"

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(FloatingText);

const zb::FieldList& FloatingText::fields() const {
  static const zb::FieldList list = zb::FieldTable<FloatingText>()
      .add("riseSpeed", &FloatingText::riseSpeed)
      .add("smoothedTime", &FloatingText::smoothedTime)
      .add("fadeSpeed", &FloatingText::fadeSpeed)
      .add("lifetime", &FloatingText::lifetime)
      .list();
  return list;
}

const zb::OpList& FloatingText::ops() const {
  static const zb::OpList list = zb::OpTable<FloatingText>().add("SetText", &FloatingText::SetText).list();
  return list;
}

zb::Label* FloatingText::TextLabel() const { return gameObject().GetComponent<zb::Label>(); }

void FloatingText::SetText(std::string text) {
  if (zb::Label* l = TextLabel()) l->SetText(std::move(text));
}

void FloatingText::Awake() {
  if (!removeFromStart) scene().Destroy(&gameObject(), lifetime);
}

void FloatingText::Start() {
  if (removeFromStart) scene().Destroy(&gameObject(), lifetime);
}

void FloatingText::Update() {
  const zb::Time& t = scene().time();
  if (riseSpeed != 0)
    transform().localPosition.y += riseSpeed * (smoothedTime ? t.smoothDeltaTime : t.deltaTime);
  if (fadeSpeed != 0)
    if (zb::Label* l = TextLabel()) {
      // Held at zero: opacity 0.03 with fadeSpeed 0.5 and a 0.1 second frame would otherwise
      // become -0.02.
      float a = l->color.a - fadeSpeed * t.deltaTime;
      l->color.a = a < 0 ? 0 : a;
    }
}
