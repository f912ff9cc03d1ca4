#include "challenges/PowerRacePop.h"

#include "challenges/ChallengeEntry.h"
#include "challenges/StageRows.h"
#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/TouchManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/NumberText.h"

ZB_REGISTER_COMPONENT(PowerRacePop);

const zb::FieldList& PowerRacePop::fields() const {
  using P = PowerRacePop;
  static const zb::FieldList list = zb::FieldTable<P>()
                                        .addRef("aTouchManager", &P::aTouchManager)
                                        .addRef("aUIManager", &P::aUIManager)
                                        .addRef("title_txt", &P::title_txt)
                                        .addRef("scroll_t", &P::scroll_t)
                                        .addRef("name_txt", &P::name_txt)
                                        .addRef("zur_earn_txt", &P::zur_earn_txt)
                                        .addRef("zur_exp_txt", &P::zur_exp_txt)
                                        .addRef("zur_record_txt", &P::zur_record_txt)
                                        .list();
  return list;
}

const zb::OpList& PowerRacePop::ops() const {
  static const zb::OpList list = zb::OpTable<PowerRacePop>()
                                     .add("RefreshInfo", &PowerRacePop::RefreshInfo)
                                     .add("enter_power", &PowerRacePop::enter_power)
                                     .list();
  return list;
}

void PowerRacePop::FindManagers() {
  zb::Scene& s = scene();
  s.FindByTag(aTouchManager, "touch_manager");
  s.FindByTag(aUIManager, "ui_manager");
}

void PowerRacePop::Awake() { FindManagers(); }

void PowerRacePop::OnEnable() {
  stagerows::Write(title_txt, GameVar.Translate("파워도전"));
  RefreshInfo();
}

void PowerRacePop::RefreshInfo() {
  using namespace stagerows;
  for (int i = 0; i < kRows; ++i) {
    const int k = i + 2;
    Write(name_txt[i], GameVar.Translate(GameVar.name_power[k]));
    Write(zur_earn_txt[i], GoldLine(BigAmount::parseOr(GameVar.reward_coin_power[k], 0)));
    Write(zur_exp_txt[i], ExpLine(GameVar.reward_exp_power[k]));
    const float record = GameVar.power_record[k];
    Write(zur_record_txt[i], record != 0 ? "record:" + zb::ShortDecimal(record) : std::string());
    WriteCaption(Row(scroll_t, i + 1));
  }
  Unlock(scroll_t, kRows, GameVar.power_index);
}

void PowerRacePop::enter_power(int order) {
  // A number that is no stage would read past the load tables or pull load 0, which has none.
  if (order < kFirstStage || order > kLastStage) return;
  FindManagers();
  if (const char* refusal = ChallengeRefusal(aTouchManager)) {
    if (aUIManager) aUIManager->ShowMessage(2, GameVar.Translate(refusal));
    return;
  }
  if (!aUIManager) return;
  GameVar.select_power_index = order;
  aUIManager->Enter_Power_Place();
  aUIManager->x_powerpop();
}
