/*
 * Charges a gauge tap by tap and then drains it over a timed fever. CreaseUP raises the fill,
 * GoldFeverStart accepts only a full gauge and sets isStart, and from then on Update works out the
 * fill from elapsed time until it reaches zero and ends the fever. GameVar.GOLD_FEVER_TIME, the
 * touch effect and BigCoin are switched on at the start and off again at that end.
 */
#include "run/GiftTimer.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/TouchManager.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(GiftTimer);

const zb::FieldList& GiftTimer::fields() const {
  static const zb::FieldList list = zb::FieldTable<GiftTimer>()
      .addRef("cooldownImg", &GiftTimer::cooldownImg)
      .addRef("notice", &GiftTimer::notice)
      .addRef("BigCoin", &GiftTimer::BigCoin)
      .add("isStart", &GiftTimer::isStart)
      .add("cooldownElaspedTime", &GiftTimer::cooldownElaspedTime)
      .add("fill_value", &GiftTimer::fill_value)
      .add("fill_step", &GiftTimer::fill_step)
      .add("fever_seconds", &GiftTimer::fever_seconds)
      .addRef("aTouchManager", &GiftTimer::aTouchManager)
      .addRef("aUIManager", &GiftTimer::aUIManager)
      .list();
  return list;
}

const zb::OpList& GiftTimer::ops() const {
  static const zb::OpList list = zb::OpTable<GiftTimer>()
      .add("CreaseUP", &GiftTimer::CreaseUP)
      .add("GoldFeverStart", &GiftTimer::GoldFeverStart)
      .add("SetInit", &GiftTimer::SetInit)
      .add("fraction", &GiftTimer::fraction)
      .list();
  return list;
}

void GiftTimer::Awake() {
  if (!cooldownImg)
    if (zb::SceneObject* o = gameObject().child("cooldown")) cooldownImg = o->GetComponent<zb::Image>();
  if (!notice) notice = gameObject().child("notice");
  scene().FindByTag(aTouchManager, "touch_manager");
  scene().FindByTag(aUIManager, "ui_manager");
  // Comes after the lookups, since it hides the notice and empties the image they find.
  SetInit();
}

// The attached image holds the gauge value, so a fill changed on the image itself counts here too.
float GiftTimer::fraction() const { return cooldownImg ? cooldownImg->fill : fill_; }

void GiftTimer::SetFraction(float f) {
  // Clamping turns an overshoot into exactly 0 or 1, which the == 1 and != 0 tests rely on: 0.9996
  // + 0.0007 is stored as 1.
  fill_ = std::clamp(f, 0.f, 1.f);
  if (cooldownImg) cooldownImg->SetFill(fill_);
}

void GiftTimer::SetInit() {
  if (notice) notice->SetActive(false);
  cooldownElaspedTime = 0;
  SetFraction(0);
  isStart = false;
}

void GiftTimer::CreaseUP() {
  if (GameVar.place != "madang") return;
  // With the default step an empty gauge needs about 1429 taps (1 / 0.0007).
  SetFraction(fraction() + fill_step);
  if (fraction() == 1 && notice) notice->SetActive(true);
}

void GiftTimer::GoldFeverStart() {
  if (GameVar.GOLD_FEVER_TIME || fraction() != 1) return;  // exactly full, nothing less
  SoundManager::Play(scene(), "fever");
  GameVar.GOLD_FEVER_TIME = true;
  if (aTouchManager) aTouchManager->Show_GoldFeverEffect(true);
  if (notice) notice->SetActive(false);
  if (BigCoin) BigCoin->SetActive(true);
  isStart = true;
  cooldownElaspedTime = 0;
  fill_value = 1;
}

void GiftTimer::Update() {
  if (!isStart) return;
  cooldownElaspedTime += scene().time().deltaTime;  // scaled: a pause holds the fever
  // Worked out from the start value, not subtracted from the current fill, so a tap's gain during
  // the fever is overwritten on the next frame. After 4.5 of 9 seconds the fill is 1 - 0.5 = 0.5.
  SetFraction(fill_value - cooldownElaspedTime / fever_seconds);
  if (fraction() != 0) return;
  if (BigCoin) BigCoin->SetActive(false);
  GameVar.GOLD_FEVER_TIME = false;
  isStart = false;
  if (aTouchManager) aTouchManager->Show_GoldFeverEffect(false);
}
