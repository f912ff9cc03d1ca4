/*
 * Changes the hero's look by switching named children on and off and by placing his two wheels.
 * The setters write fixed states, so repeating a call gives the same result. SoundOn and
 * grow_distance pass the pedalling steps on to the sound and touch managers, and do so only while
 * this component is enabled.
 */
#include "run/Deokki.h"

#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/SceneSearch.h"
#include "run/TouchManager.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(Deokki);

namespace {
// The order matters: SetHelmet_1 to SetHelmet_4 pass the indexes 0 to 3 into this list.
constexpr const char* kHelmets[] = {"고글라인", "헬멧", "헬멧_1_라인", "뉴_핼멧"};
}  // namespace

const zb::FieldList& Deokki::fields() const {
  static const zb::FieldList list = zb::FieldTable<Deokki>()
      .addRef("left_tire_t", &Deokki::left_tire_t)
      .addRef("right_tire_t", &Deokki::right_tire_t)
      .addRef("aTouchManager", &Deokki::aTouchManager)
      .addRef("aUIManager", &Deokki::aUIManager)
      .list();
  return list;
}

const zb::OpList& Deokki::ops() const {
  static const zb::OpList list = zb::OpTable<Deokki>()
      .add("Set_Deoki_first_position", &Deokki::Set_Deoki_first_position)
      .add("Set_Deoki_orizin_position", &Deokki::Set_Deoki_orizin_position)
      .add("SetHelmet_1", &Deokki::SetHelmet_1)
      .add("SetHelmet_2", &Deokki::SetHelmet_2)
      .add("SetHelmet_3", &Deokki::SetHelmet_3)
      .add("SetHelmet_4", &Deokki::SetHelmet_4)
      .add("SetTire_1", &Deokki::SetTire_1)
      .add("SetTire_2", &Deokki::SetTire_2)
      .add("SetTire_5", &Deokki::SetTire_5)
      .add("SetBag", &Deokki::SetBag)
      .add("SetCloth", &Deokki::SetCloth)
      .add("SetTired", &Deokki::SetTired)
      .add("SoundOn", &Deokki::SoundOn)
      .add("grow_distance", &Deokki::grow_distance)
      .list();
  return list;
}

void Deokki::Awake() {
  scene().FindByTag(aTouchManager, "touch_manager");
  scene().FindByTag(aUIManager, "ui_manager");
}

void Deokki::Set_Deoki_first_position() { transform().localPosition = {-430.8f, 1157, 0}; }
void Deokki::Set_Deoki_orizin_position() { transform().localPosition = {-430.8f, -187.6f, 0}; }

void Deokki::ShowChild(const char* name, bool on) {
  // The outfit pieces are named children somewhere in the figure's tree.
  if (zb::SceneObject* o = ride::findNamed(gameObject(), name)) o->SetActive(on);
}

// Goes through all four so that the previous helmet is hidden, which leaves at most one on.
void Deokki::ShowHelmet(int which) {
  for (int i = 0; i < 4; ++i) ShowChild(kHelmets[i], i == which);
}
void Deokki::SetHelmet_1() { ShowHelmet(0); }
void Deokki::SetHelmet_2() { ShowHelmet(1); }
void Deokki::SetHelmet_3() { ShowHelmet(2); }
void Deokki::SetHelmet_4() { ShowHelmet(3); }

void Deokki::SetTire_1() {
  // Without a left wheel nothing is done here, but SetTire_2 and SetTire_5 still go on to the
  // right wheel.
  if (!left_tire_t) return;
  left_tire_t->transform().localPosition = {-61.44973f, 18.06909f, 0};
  left_tire_t->transform().localScale = {1.33f, 1.33f};
}

void Deokki::SetTire_2() {
  SetTire_1();
  // Only the position changes; the right wheel keeps the scale it had.
  if (right_tire_t) right_tire_t->transform().localPosition = {128.0391f, -1.136887f, 0};
}

void Deokki::SetTire_5() {
  SetTire_1();
  if (!right_tire_t) return;
  right_tire_t->transform().localPosition = {134.291f, 20.11981f, 0};
  right_tire_t->transform().localScale = {1.45f, 1.45f};
}

void Deokki::SetBag() { ShowChild("배낭", true); }

void Deokki::SetCloth() {
  // The ranges do not overlap, so one jacket at most is shown: 22 gives the first, 23 the second,
  // 30 and up the third, and below 16 all three are hidden.
  const int n = GameVar.bupum_index;
  ShowChild("청자켓", n >= 16 && n <= 22);
  ShowChild("가죽자켓", n >= 23 && n <= 29);
  ShowChild("블랙수트", n >= 30);
}

void Deokki::SetTired(bool on) { ShowChild("힘든표정", on); }

// A figure built from the hero's pieces with this component switched off (the PvP rival)
// pedals to the same animation; its steps are neither heard nor counted.
void Deokki::SoundOn() {
  if (!enabled()) return;
  // A sprint silences the step only; grow_distance does not look at SPRINT and still passes the
  // step on.
  if (!GameVar.SPRINT) SoundManager::Play(scene(), "bal");
}

void Deokki::grow_distance() {
  if (enabled() && aTouchManager) aTouchManager->grow_distance();
}
