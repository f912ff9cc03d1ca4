/*
 * Hires up to three friends for rubies, each raising one kind of gain. A table of member pointers
 * ties each friend's saved flag, price and labels together, so captions, buttons and hiring all
 * work from the same row. The three button operations differ only in the number they pass to Hire,
 * which checks, charges, sets the flag and then refreshes whatever depends on it.
 */
#include "progress/Fr.h"

#include <array>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(Fr);

namespace {

// One row per friend. The pointers name members rather than objects, so the table can be shared
// and is applied to GameVar or to the popup at each use. The ability is a translation key, not
// finished text.
struct Friend {
  bool GameVarRecord::*hired;
  int Fr::*price;
  zb::Label* Fr::*priceTxt;
  zb::Label* Fr::*abilityTxt;
  const char* ability;
};

// Friend k is row k - 1, and the same k names the button and selects the recalculation in Hire, so
// rows cannot be reordered on their own.
const std::array<Friend, 3> kFriends = {{
    {&GameVarRecord::FR_1, &Fr::price_fr_1, &Fr::price_fr_1_txt, &Fr::avility_fr_1_txt, "골드 획득량"},
    {&GameVarRecord::FR_2, &Fr::price_fr_2, &Fr::price_fr_2_txt, &Fr::avility_fr_2_txt, "경험치 획득량"},
    {&GameVarRecord::FR_3, &Fr::price_fr_3, &Fr::price_fr_3_txt, &Fr::avility_fr_3_txt, "스피드"},
}};

zb::SceneObject* HireButton(const zb::SceneObject& popup, int k) {
  return popup.Find("day/btn_" + std::to_string(k));
}

}  // namespace

const zb::FieldList& Fr::fields() const {
  static const zb::FieldList list = zb::FieldTable<Fr>()
                                        .add("price_fr_1", &Fr::price_fr_1)
                                        .add("price_fr_2", &Fr::price_fr_2)
                                        .add("price_fr_3", &Fr::price_fr_3)
                                        .addRef("aUIManager", &Fr::aUIManager)
                                        .addRef("aItemManager", &Fr::aItemManager)
                                        .addRef("title_txt", &Fr::title_txt)
                                        .addRef("expl_txt", &Fr::expl_txt)
                                        .addRef("condition_txt", &Fr::condition_txt)
                                        .addRef("price_fr_1_txt", &Fr::price_fr_1_txt)
                                        .addRef("price_fr_2_txt", &Fr::price_fr_2_txt)
                                        .addRef("price_fr_3_txt", &Fr::price_fr_3_txt)
                                        .addRef("avility_fr_1_txt", &Fr::avility_fr_1_txt)
                                        .addRef("avility_fr_2_txt", &Fr::avility_fr_2_txt)
                                        .addRef("avility_fr_3_txt", &Fr::avility_fr_3_txt)
                                        .list();
  return list;
}

const zb::OpList& Fr::ops() const {
  static const zb::OpList list = zb::OpTable<Fr>()
                                     .add("Fr_1_btn", &Fr::Fr_1_btn)
                                     .add("Fr_2_btn", &Fr::Fr_2_btn)
                                     .add("Fr_3_btn", &Fr::Fr_3_btn)
                                     .list();
  return list;
}

void Fr::Awake() {
  scene().FindByTag(aUIManager, "ui_manager");
  if (!aItemManager) aItemManager = scene().FindWithTag("item_manager");
  // Written once, as a price reads the same in every language; the translated texts are renewed at
  // each opening instead.
  for (const Friend& f : kFriends)
    if (zb::Label* label = this->*f.priceTxt) label->text = "X" + std::to_string(this->*f.price);
}

void Fr::OnEnable() {
  if (title_txt) title_txt->text = GameVar.Translate("고등학교 동창");
  if (expl_txt) expl_txt->text = GameVar.Translate("주인공을 도와주러온 고등학교 동창들");
  if (condition_txt) condition_txt->text = GameVar.Translate("-호출조건: 스피드 Lv.500 이상-");
  for (int k = 1; k <= 3; ++k) {
    const Friend& f = kFriends[k - 1];
    if (zb::Label* label = this->*f.abilityTxt) label->text = GameVar.Translate(f.ability) + " X1.3";
    // A hired friend's button is hidden at each opening, which carries the saved flag over to the
    // display.
    if (zb::SceneObject* button = HireButton(gameObject(), k)) button->SetActive(!(GameVar.*f.hired));
  }
}

void Fr::Fr_1_btn() { Hire(1); }
void Fr::Fr_2_btn() { Hire(2); }
void Fr::Fr_3_btn() { Hire(3); }

// Expects k from 1 to 3, as it indexes the table directly. Every refusal returns before anything
// is charged or changed.
void Fr::Hire(int k) {
  const Friend& f = kFriends[k - 1];
  // Hired once for good; the button is hidden, but the operation can still be reached.
  if (GameVar.*f.hired) return;
  const int price = this->*f.price;
  // Tested before the price, so a player short of both level and rubies hears about the level
  // first.
  if (GameVar.ZUR_SPEED_LV < kSpeedLevelNeeded) {
    if (aUIManager)
      aUIManager->ShowMessage(2, GameVar.Translate("조건을 충족시켜야 친구를 만날수 있습니다"));
    return;
  }
  // Holding exactly the price is enough and leaves zero.
  if (GameVar.GEM < price) {
    if (aUIManager) aUIManager->ShowMessage(2, GameVar.Translate("루비가 부족합니다"));
    return;
  }
  GameVar.GEM -= price;
  // Set before the message and the recalculations below, so that whatever reads the flag there
  // already finds the friend hired.
  GameVar.*f.hired = true;
  if (aUIManager) aUIManager->SetGem();
  if (aItemManager) scene().SendMessage(aItemManager, "SetFr");
  if (aUIManager) aUIManager->ShowMessage(1, GameVar.Translate("친구가 왔습니다!"));
  // Only the total this friend affects is worked out again: gold for the first, experience for the
  // second, speed for the third, the last starting from base_speed.
  if (k == 1) GameVar.calurate_earn_gold_total();
  if (k == 2) GameVar.calurate_earn_exp_total();
  if (k == 3) GameVar.zur_speed_big(BigAmount::fromFloat(GameVar.base_speed));
  // Closes the popup last, once the message and the new totals are in place.
  if (aUIManager) aUIManager->x_fr();
}
