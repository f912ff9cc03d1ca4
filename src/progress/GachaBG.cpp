/*
 * Runs the item draw screen, from the payment or video reward to the animated result. A paid draw
 * goes through Pay, then Settle, which picks the kinds, adds them to the saved counts and
 * refreshes the totals; the coroutines RevealOne and RevealEleven then just display what is
 * already decided. The flag revealing_ ties the parts together: the draw buttons test it before
 * they charge, the reveals set and clear it, and OnDisable clears it when the screen closes. The
 * three panels are swapped through ShowOnly, and boxes must be reset before they are used for
 * another reveal.
 */
#include "progress/GachaBG.h"

#include <string>

#include "ads/AdsManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "run/TouchManager.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/Wobble.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(GachaBG);

namespace {

// At this booster level DrawItem stops giving kind 1. ItemPop.cpp has its own constant for the
// level at which chuga refuses, and the two must agree.
constexpr int kBoosterMax = 4;
constexpr float kShakeSeconds = 1.5f;
constexpr float kEndButtonDelay = 0.2f;
constexpr float kElevenStep = 0.1f;

zb::SceneObject* ChildOf(zb::SceneObject* o, const std::string& path) {
  return o ? o->Find(path) : nullptr;
}

// Translates the Korean text, which serves as the lookup key; an unset label is skipped.
void SetLabel(zb::Label* label, const char* key) {
  if (label) label->text = GameVar.Translate(key);
}

}  // namespace

const zb::FieldList& GachaBG::fields() const {
  static const zb::FieldList list = zb::FieldTable<GachaBG>()
                                        .addRef("aUIManager", &GachaBG::aUIManager)
                                        .addRef("aTouchManager", &GachaBG::aTouchManager)
                                        .addRef("aAdsManager", &GachaBG::aAdsManager)
                                        .add("gacha_1_gem", &GachaBG::gacha_1_gem)
                                        .add("gacha_2_gem", &GachaBG::gacha_2_gem)
                                        .addRef("bg_1_obj", &GachaBG::bg_1_obj)
                                        .addRef("bg_2_obj", &GachaBG::bg_2_obj)
                                        .addRef("bg_3_obj", &GachaBG::bg_3_obj)
                                        .addRef("gacha_x", &GachaBG::gacha_x)
                                        .addRef("gacha_end_btn", &GachaBG::gacha_end_btn)
                                        .addRef("gacha_end_btn_1", &GachaBG::gacha_end_btn_1)
                                        .addRef("item_t", &GachaBG::item_t)
                                        .addRef("item_3_t", &GachaBG::item_3_t)
                                        .addRef("title_txt", &GachaBG::title_txt)
                                        .addRef("title_1_txt", &GachaBG::title_1_txt)
                                        .addRef("title_2_txt", &GachaBG::title_2_txt)
                                        .addRef("title_3_txt", &GachaBG::title_3_txt)
                                        .add("ItemSprite", &GachaBG::ItemSprite)
                                        .add("ran", &GachaBG::ran)
                                        .list();
  return list;
}

const zb::OpList& GachaBG::ops() const {
  static const zb::OpList list = zb::OpTable<GachaBG>()
                                     .add("gacha_1", &GachaBG::gacha_1)
                                     .add("gacha_1_logic", &GachaBG::gacha_1_logic)
                                     .add("gacha_2", &GachaBG::gacha_2)
                                     .add("gacha_1_2_re", &GachaBG::gacha_1_2_re)
                                     .add("gacha_3", &GachaBG::gacha_3)
                                     .add("gacha_2_2_re", &GachaBG::gacha_2_2_re)
                                     .add("gacha_1_2_ok", &GachaBG::gacha_1_2_ok)
                                     .add("gacha_2_2_ok", &GachaBG::gacha_2_2_ok)
                                     .add("SetAvility", &GachaBG::SetAvility)
                                     .add("Revealing", &GachaBG::Revealing)
                                     .list();
  return list;
}

int GachaBG::DrawItem() {
  // The upper bound of range is exclusive, so these calls give 1..9 and 2..9. With the booster at
  // its top level more copies of kind 1 would have no use.
  const int k = GameVar.item_lv[1] < kBoosterMax ? zb::rng().range(1, 10) : zb::rng().range(2, 10);
  ++GameVar.item_num[k];
  // The count reads 1 here just on the first copy: an upgrade in ItemPop needs two copies and
  // spends one, so a stat item never falls back to 0 and a later draw cannot reset its level. The
  // booster is left out because its copies can be spent down to 0 while its level has to stay.
  if (k != 1 && GameVar.item_num[k] == 1) GameVar.item_lv[k] = 1;
  return k;
}

// ---------------------------------------------------------------- life cycle

void GachaBG::OnEnable() {
  FindManagers();
  SetLabel(title_txt, "아이템 뽑기");
  SetLabel(title_1_txt, "무료 뽑기");
  SetLabel(title_2_txt, "1회 뽑기");
  SetLabel(title_3_txt, "11회 뽑기");
  // A reveal cut short by closing left its boxes open.
  ResetOne();
  ResetEleven();
  ShowChoice();
}

// Closing stops the reveal's routine; what it would have shown is already settled.
void GachaBG::OnDisable() {
  // The stopped routine never reaches its own last line, so the flag is cleared here; left set, it
  // would make the draw buttons refuse after the screen is reopened.
  revealing_ = false;
  Shake(false);
}

void GachaBG::FindManagers() {
  zb::Scene& s = scene();
  s.FindByTag(aUIManager, "ui_manager");
  s.FindByTag(aTouchManager, "touch_manager");
  if (!aAdsManager) aAdsManager = s.FindObjectOfType<AdsManager>(true);
}

// ---------------------------------------------------------------- panels

void GachaBG::ShowOnly(zb::SceneObject* panel) {
  // Takes one of the three panels; the other two are hidden in the same pass, so two are never up
  // together.
  for (zb::SceneObject* p : {bg_1_obj, bg_2_obj, bg_3_obj}) zb::SetShown(p, p == panel);
}

void GachaBG::ShowChoice() {
  zb::SetShown(gacha_end_btn, false);
  ShowOnly(bg_1_obj);
  zb::SetShown(gacha_x, true);
}

void GachaBG::ResetOne() {
  zb::SetShown(ChildOf(item_t, "item"), false);
  zb::SetShown(ChildOf(item_t, "obj_?"), true);
}

void GachaBG::ResetEleven() {
  // Slots are named "1" to "11", so the loop counts from 1. ChildOf passes a null slot through,
  // and a missing one does no harm to the rest.
  for (int i = 1; i <= kEleven; ++i) {
    zb::SceneObject* slot = ChildOf(item_3_t, std::to_string(i));
    zb::SetShown(ChildOf(slot, "obj_?"), true);
    zb::SetShown(ChildOf(slot, "img"), false);
  }
}

void GachaBG::gacha_1_2_ok() {
  PlaySound("button");
  ResetOne();
  ShowChoice();
}

void GachaBG::gacha_2_2_ok() {
  PlaySound("button");
  zb::SetShown(gacha_end_btn, false);
  zb::SetShown(gacha_end_btn_1, false);
  ShowChoice();
  ResetEleven();
}

// ---------------------------------------------------------------- paying and settling

bool GachaBG::Pay(int price) {
  // Looked up first because a refusal also needs the UI manager, for its message.
  FindManagers();
  // Having exactly the price is enough: 20 rubies buy a draw at 20 and leave 0. A refusal returns
  // before anything is deducted, and the caller must then settle nothing.
  if (GameVar.GEM < price) {
    if (aUIManager) aUIManager->ShowMessage(2, GameVar.Translate("루비가 부족합니다"));
    return false;
  }
  PlaySound("button");
  GameVar.GEM -= price;
  if (aUIManager) aUIManager->SetGem();
  return true;
}

void GachaBG::Settle(int count) {
  for (int i = 0; i < count; ++i) {
    ran = DrawItem();
    // Keeps the kinds in draw order for RevealEleven; the bound protects the array should a larger
    // count ever be passed. A single draw writes element 0 too.
    if (i < kEleven) drawn_[i] = ran;
  }
  GameVar.GACHA_NUM += count;
  // Once after the loop is enough, since the totals are worked out from the final counts and
  // levels.
  SetAvility();
}

void GachaBG::SetAvility() {
  FindManagers();
  GameVar.calurate_hp_total();
  // Follows the HP total, so that the gauge is brought up to date with the new figure.
  if (aTouchManager) aTouchManager->SetUpgrade_HP_amount();
  GameVar.calurate_restore_total();
  GameVar.calurate_earn_exp_total();
  GameVar.calurate_earn_gold_total();
}

void GachaBG::gacha_1() {
  // Stops a second video from being requested during a reveal. Nothing is drawn here; the draw
  // waits for gacha_1_logic.
  if (revealing_) return;
  FindManagers();
  PlaySound("button");
  if (aAdsManager) aAdsManager->RequestRewardedVideo(9);
}

void GachaBG::gacha_1_logic() {
  // Settled before the flag is tested, so a reward granted during another reveal still gives its
  // item and just goes without an animation.
  Settle(1);
  if (revealing_) return;
  zb::SetShown(gacha_x, false);
  ShowOnly(bg_2_obj);
  StartCoroutine(RevealOne());
}

void GachaBG::gacha_2() {
  // The flag is tested before Pay, and the short circuit means a tap during a reveal costs
  // nothing.
  if (revealing_ || !Pay(gacha_1_gem)) return;
  Settle(1);
  zb::SetShown(gacha_x, false);
  ShowOnly(bg_2_obj);
  StartCoroutine(RevealOne());
}

void GachaBG::gacha_1_2_re() {
  if (revealing_ || !Pay(gacha_1_gem)) return;
  Settle(1);
  // The box still shows the previous result, so it is closed again before the next shake.
  ResetOne();
  zb::SetShown(gacha_end_btn, false);
  StartCoroutine(RevealOne());
}

void GachaBG::gacha_3() {
  // Despite its name, gacha_2_gem is the price of eleven: 200 by default, where eleven single
  // draws would come to 220.
  if (revealing_ || !Pay(gacha_2_gem)) return;
  Settle(kEleven);
  zb::SetShown(gacha_x, false);
  ShowOnly(bg_3_obj);
  StartCoroutine(RevealEleven());
}

void GachaBG::gacha_2_2_re() {
  if (revealing_ || !Pay(gacha_2_gem)) return;
  Settle(kEleven);
  ResetEleven();
  zb::SetShown(gacha_end_btn_1, false);
  StartCoroutine(RevealEleven());
}

// ---------------------------------------------------------------- the reveals

void GachaBG::Shake(bool on) {
  // Switches the wobble on the single box and on the eleven together, whichever panel is up, so
  // one call can also stop everything on closing. Boxes without a Wobble are skipped.
  auto wobble = [on](zb::SceneObject* box) {
    if (auto* w = box ? box->GetComponent<Wobble>() : nullptr) w->setEnabled(on);
  };
  wobble(ChildOf(item_t, "obj_?"));
  for (int i = 1; i <= kEleven; ++i) wobble(ChildOf(item_3_t, std::to_string(i) + "/obj_?"));
}

zb::Routine GachaBG::RevealOne() {
  revealing_ = true;
  // Copied before the first wait, because a free draw granted while the box shakes overwrites ran
  // and would change the picture.
  const int kind = ran;
  PlaySound("shake");
  Shake(true);
  co_await zb::Wait(kShakeSeconds);
  Shake(false);
  PlaySound("gang_up");
  zb::SetShown(ChildOf(item_t, "obj_?"), false);
  zb::SceneObject* item = ChildOf(item_t, "item");
  if (auto* sprite = item ? item->GetComponent<zb::Sprite>() : nullptr) {
    sprite->collection = ItemSprite;
    sprite->sprite = "item_" + std::to_string(kind) + "_sprite";
  }
  zb::SetShown(item, true);
  co_await zb::Wait(kEndButtonDelay);
  zb::SetShown(gacha_end_btn, true);
  // Cleared after the end button appears, so the 0.2 s pause still counts as part of the reveal.
  revealing_ = false;
}

zb::Routine GachaBG::RevealEleven() {
  revealing_ = true;
  // A copy, since a free draw settled during the reveal writes drawn_[0] and could otherwise
  // replace the first result.
  const std::array<int, kEleven> kinds = drawn_;
  PlaySound("shake");
  Shake(true);
  co_await zb::Wait(kShakeSeconds);
  Shake(false);
  for (int i = 1; i <= kEleven; ++i) {
    // The first box opens straight after the shake, so eleven boxes take ten pauses: 1.5 + 10 x
    // 0.1 = 2.5 s.
    if (i > 1) co_await zb::Wait(kElevenStep);
    zb::SceneObject* slot = ChildOf(item_3_t, std::to_string(i));
    zb::SetShown(ChildOf(slot, "obj_?"), false);
    zb::SceneObject* img = ChildOf(slot, "img");
    zb::SetShown(img, true);
    if (auto* sprite = img ? img->GetComponent<zb::Sprite>() : nullptr) {
      sprite->collection = ItemSprite;
      // Slots count from 1 and the array from 0: slot 11 shows kinds[10].
      sprite->sprite = "item_" + std::to_string(kinds[i - 1]) + "_sprite";
    }
    PlaySound("gacha");
  }
  zb::SetShown(gacha_end_btn_1, true);
  revealing_ = false;
}

void GachaBG::PlaySound(const char* name) { SoundManager::Play(scene(), name); }
