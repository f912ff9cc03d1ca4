#include "progress/madang_place.h"

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(madang_place);

const zb::FieldList& madang_place::fields() const {
  static const zb::FieldList list = zb::FieldTable<madang_place>()
                                        .addRef("cy_pan_t", &madang_place::cy_pan_t)
                                        .addRef("auto_btn", &madang_place::auto_btn)
                                        .addRef("aUIManager", &madang_place::aUIManager)
                                        .list();
  return list;
}

const zb::OpList& madang_place::ops() const {
  static const zb::OpList list = zb::OpTable<madang_place>()
                                     .add("Setting", &madang_place::Setting)
                                     .add("CheckHaveAuto", &madang_place::CheckHaveAuto)
                                     .add("Show_Auto_Btn", &madang_place::Show_Auto_Btn)
                                     .add("ShowTutoLater", &madang_place::ShowTutoLater)
                                     .list();
  return list;
}

void madang_place::FindHub() {
  scene().FindByTag(aUIManager, "ui_manager");
  // The yard and the HUD are separate files: the button is the one the hub captions "자동".
  if (!auto_btn && aUIManager && aUIManager->ui_15_txt)
    auto_btn = aUIManager->ui_15_txt->gameObject().parent();
}

void madang_place::OnEnable() {
  FindHub();
  if (aUIManager) aUIManager->CheckRewardMission();
  Setting();
  CheckHaveAuto();
  if (aUIManager && GameVar.GAME_FIRST_NOTICE && GameVar.ZUR_SPEED_LV < GameVar.TUTO_LIMIT)
    aUIManager->TutoLogic();
}

void madang_place::OnDisable() {
  // Asked afresh: while the scene is torn down the hub may already be gone.
  if (auto* hub = scene().FindComponentWithTag<UIManager>("ui_manager")) hub->HideTuto();
}

void madang_place::Setting() {
  FindHub();
  GameVar.calurate_earn_exp_total();
  GameVar.calurate_earn_gold_total();
  // Only a complete run of tiers from the first counts; any gap shows the plain rack.
  const char* stand = "basic";
  if (GameVar.CYPAN_2 && !GameVar.CYPAN_3 && !GameVar.CYPAN_4) stand = "basic_1";
  if (GameVar.CYPAN_2 && GameVar.CYPAN_3 && !GameVar.CYPAN_4) stand = "basic_2";
  if (GameVar.CYPAN_2 && GameVar.CYPAN_3 && GameVar.CYPAN_4) stand = "basic_3";
  if (cy_pan_t)
    for (const char* name : {"basic", "basic_1", "basic_2", "basic_3"})
      if (zb::SceneObject* o = cy_pan_t->child(name)) o->SetActive(std::string_view(name) == stand);
  Show_Auto_Btn(std::string_view(stand) != "basic");
}

void madang_place::CheckHaveAuto() {
  FindHub();
  if (GameVar.ads_2_time > 0)
    Show_Auto_Btn(true);
  else if (!GameVar.CYPAN_2)
    Show_Auto_Btn(false);
}

void madang_place::Show_Auto_Btn(bool b) {
  if (auto_btn) auto_btn->SetActive(b);
}

void madang_place::ShowTutoLater() {
  StopCoroutine(tuto_);
  tuto_ = StartCoroutine(TutoRoutine());
}

zb::Routine madang_place::TutoRoutine() {
  co_await zb::Wait(1.5f);
  FindHub();
  // Upgraded past the limit while waiting (the reward already hid the pointer for good).
  if (!aUIManager || GameVar.ZUR_SPEED_LV >= GameVar.TUTO_LIMIT) co_return;
  SoundManager::Play(scene(), "wear");
  if (aUIManager->TutoObj) aUIManager->TutoObj->SetActive(true);
}
