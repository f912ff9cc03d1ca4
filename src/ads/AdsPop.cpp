/*
 * Draws the popup that offers four rewarded videos and turns a button press into a request.
 * Opening it rebuilds the texts, times and colours from GameVar; while it is open, AdsManager
 * pushes each new second through SetTimer and each change of state through Paint. A press only
 * asks AdsManager for the video: the wait starts when the reward is granted, so a video that is
 * not watched to the end leaves the slot available.
 */
#include "ads/AdsPop.h"

#include <string>

#include "ads/AdsManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(AdsPop);

namespace {

struct Offer {
  const char* title;
  const char* explanation;
};
// Entry slot - 1 belongs to the slot, and the Korean texts are also the keys given to Translate.
// The five minutes are fixed wording: they agree with AdsManager's fallback of 300 seconds but do
// not follow a different ads_time.
constexpr Offer kOffers[4] = {
    {"랜덤루비", "루비 20~70개 랜덤획득"},
    {"자동달리기", "5분간 자동달리기"},
    {"능력치 2배", "5분간 체력,회복력 2배"},
    {"골드,경험치 2배", "5분간 골드,경험치 획득량 2배"},
};

// Returns a copy, so the popup can read the times but not change them. The slot must be 1 to 4, as
// the index is not checked.
int SlotTime(int slot) {
  const int times[4] = {GameVar.ads_1_time, GameVar.ads_2_time, GameVar.ads_3_time, GameVar.ads_4_time};
  return times[slot - 1];
}

void SetText(zb::Label* label, const std::string& text) {
  // A label missing from the layout is skipped, so the callers need no null checks of their own.
  if (label) label->text = text;
}

}  // namespace

const zb::FieldList& AdsPop::fields() const {
  static const zb::FieldList list = zb::FieldTable<AdsPop>()
                                        .addRef("timer_1_txt", &AdsPop::timer_1_txt)
                                        .addRef("timer_2_txt", &AdsPop::timer_2_txt)
                                        .addRef("timer_3_txt", &AdsPop::timer_3_txt)
                                        .addRef("timer_4_txt", &AdsPop::timer_4_txt)
                                        .addRef("btn_img_1", &AdsPop::btn_img_1)
                                        .addRef("btn_img_2", &AdsPop::btn_img_2)
                                        .addRef("btn_img_3", &AdsPop::btn_img_3)
                                        .addRef("btn_img_4", &AdsPop::btn_img_4)
                                        .addRef("title_1_txt", &AdsPop::title_1_txt)
                                        .addRef("title_2_txt", &AdsPop::title_2_txt)
                                        .addRef("title_3_txt", &AdsPop::title_3_txt)
                                        .addRef("title_4_txt", &AdsPop::title_4_txt)
                                        .addRef("title_1_exp_txt", &AdsPop::title_1_exp_txt)
                                        .addRef("title_2_exp_txt", &AdsPop::title_2_exp_txt)
                                        .addRef("title_3_exp_txt", &AdsPop::title_3_exp_txt)
                                        .addRef("title_4_exp_txt", &AdsPop::title_4_exp_txt)
                                        .addRef("title_txt", &AdsPop::title_txt)
                                        .add("color_change", &AdsPop::color_change)
                                        .add("color_orin", &AdsPop::color_orin)
                                        .addRef("aUIManager", &AdsPop::aUIManager)
                                        .addRef("aAdsManager", &AdsPop::aAdsManager)
                                        .list();
  return list;
}

const zb::OpList& AdsPop::ops() const {
  static const zb::OpList list = zb::OpTable<AdsPop>()
                                     .add("Btn_1", &AdsPop::Btn_1)
                                     .add("Btn_2", &AdsPop::Btn_2)
                                     .add("Btn_3", &AdsPop::Btn_3)
                                     .add("Btn_4", &AdsPop::Btn_4)
                                     .add("SetTimer_1", &AdsPop::SetTimer_1)
                                     .add("SetTimer_2", &AdsPop::SetTimer_2)
                                     .add("SetTimer_3", &AdsPop::SetTimer_3)
                                     .add("SetTimer_4", &AdsPop::SetTimer_4)
                                     .list();
  return list;
}

// Called from both Start and OnEnable, so the references are looked up again at each opening. An
// AdsManager already found is kept.
void AdsPop::FindOthers() {
  zb::Scene& s = scene();
  s.FindByTag(aUIManager, "ui_manager");
  if (!aAdsManager) aAdsManager = s.FindObjectOfType<AdsManager>(true);
}

void AdsPop::Start() { FindOthers(); }

// Rebuilds everything at each opening because AdsManager does not write times into a closed popup.
// With 125 seconds left a slot gets 2 and 5, shown as "2 : 05", and the cooling colour.
void AdsPop::OnEnable() {
  FindOthers();
  SetText(title_txt, GameVar.Translate("광고"));
  const std::array<zb::Label*, 4> titles = {title_1_txt, title_2_txt, title_3_txt, title_4_txt};
  const std::array<zb::Label*, 4> explanations = {title_1_exp_txt, title_2_exp_txt, title_3_exp_txt,
                                                  title_4_exp_txt};
  for (int slot = 1; slot <= 4; ++slot) {
    SetText(titles[slot - 1], GameVar.Translate(kOffers[slot - 1].title));
    SetText(explanations[slot - 1], GameVar.Translate(kOffers[slot - 1].explanation));
    const int time = SlotTime(slot);
    // A time below 0 is treated like 0; dividing it would give negative parts and miss the 0 : 0
    // case that shows the invitation to watch.
    if (time <= 0)
      SetTimer(slot, 0, 0);
    else
      SetTimer(slot, time / 60, time % 60);
    Paint(slot, time > 0);
  }
}

// Gives null for a slot outside 1 to 4 as well as for a label that is not set; SetText accepts
// both.
zb::Label* AdsPop::Timer(int slot) const {
  const std::array<zb::Label*, 4> t = {timer_1_txt, timer_2_txt, timer_3_txt, timer_4_txt};
  return slot >= 1 && slot <= 4 ? t[slot - 1] : nullptr;
}

// Null has the same two meanings as in Timer, and Paint checks for it.
zb::Sprite* AdsPop::Button(int slot) const {
  const std::array<zb::Sprite*, 4> b = {btn_img_1, btn_img_2, btn_img_3, btn_img_4};
  return slot >= 1 && slot <= 4 ? b[slot - 1] : nullptr;
}

void AdsPop::SetTimer(int slot, int m, int s) {
  // The zero case is taken here because CountdownText returns an empty string for it, which would
  // leave the button without a word.
  SetText(Timer(slot), m == 0 && s == 0 ? GameVar.Translate("광고보기") : AdsManager::CountdownText(m, s));
}

// Only sets the sprite's colour, so unlike the times it is also updated by AdsManager while the
// popup is closed.
void AdsPop::Paint(int slot, bool coolingDown) {
  if (zb::Sprite* b = Button(slot)) b->color = coolingDown ? color_change : color_orin;
}

// The numbered forms exist to be reached by name through ops(); code that has the slot number
// calls SetTimer directly.
void AdsPop::SetTimer_1(int m, int s) { SetTimer(1, m, s); }
void AdsPop::SetTimer_2(int m, int s) { SetTimer(2, m, s); }
void AdsPop::SetTimer_3(int m, int s) { SetTimer(3, m, s); }
void AdsPop::SetTimer_4(int m, int s) { SetTimer(4, m, s); }

// Refuses in two steps before asking. The automatic riding offer is turned down first if either
// flag says the player already has that button, whatever its countdown says. A slot still counting
// down only plays a sound. Otherwise the slot number itself is the reward number, so slot 3 asks
// for reward 3.
void AdsPop::Press(int slot) {
  if (slot == 2 && (GameVar.CYPAN_2 || GameVar.CYPAN_3)) {
    if (aUIManager) aUIManager->ShowMessage(2, GameVar.Translate("이미 자동달리기 버튼이 있습니다"));
    return;
  }
  if (SlotTime(slot) > 0) {
    SoundManager::Play(scene(), "alam");
    return;
  }
  // The short form is enough because the popup hides nothing for the video and so has nothing to
  // put back if it ends unrewarded.
  if (aAdsManager) aAdsManager->RequestRewardedVideo(slot);
}

void AdsPop::Btn_1() { Press(1); }
void AdsPop::Btn_2() { Press(2); }
void AdsPop::Btn_3() { Press(3); }
void AdsPop::Btn_4() { Press(4); }
