#include "challenges/CheckPointPop.h"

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

ZB_REGISTER_COMPONENT(CheckPointPop);

const zb::FieldList& CheckPointPop::fields() const {
  static const zb::FieldList list = zb::FieldTable<CheckPointPop>()
                                        .addRef("aTouchManager", &CheckPointPop::aTouchManager)
                                        .addRef("aUIManager", &CheckPointPop::aUIManager)
                                        .addRef("title_txt", &CheckPointPop::title_txt)
                                        .addRef("scroll_t", &CheckPointPop::scroll_t)
                                        .list();
  return list;
}

const zb::OpList& CheckPointPop::ops() const {
  static const zb::OpList list = zb::OpTable<CheckPointPop>()
                                     .add("RefreshInfo", &CheckPointPop::RefreshInfo)
                                     .add("enter_speed", &CheckPointPop::enter_speed)
                                     .list();
  return list;
}

void CheckPointPop::FindManagers() {
  zb::Scene& s = scene();
  s.FindByTag(aTouchManager, "touch_manager");
  s.FindByTag(aUIManager, "ui_manager");
}

void CheckPointPop::Awake() { FindManagers(); }

void CheckPointPop::OnEnable() {
  stagerows::Write(title_txt, GameVar.Translate("체크포인트"));
  RefreshInfo();
}

void CheckPointPop::RefreshInfo() {
  using namespace stagerows;
  for (int r = 1; r <= kRows; ++r) {
    const int k = r + 1;
    zb::SceneObject* row = Row(scroll_t, r);
    if (!row) continue;
    Write(LabelAt(row, "txt (7)"), GameVar.Get_km(BigAmount::parseOr(GameVar.checklimit_distance[k], 0)));
    Write(LabelAt(row, "txt (9)"), GoldLine(BigAmount::parseOr(GameVar.zur_earn_amount[k], 0) * 2));
    Write(LabelAt(row, "txt (10)"), ExpLine(GameVar.zur_exp_amount[k] * 4.0));
    WriteCaption(row);
    const float record = GameVar.speed_record[k];
    Write(LabelAt(row, "record"),
          record != 0 ? "Record:" + zb::ShortDecimal(record) + GameVar.Translate("초") : std::string());
  }
  Unlock(scroll_t, kRows, GameVar.checklimit_max_index);
}

void CheckPointPop::enter_speed(int order) {
  // A number that is no stage would read past the tables or ride a stage of length 0.
  if (order < kFirstStage || order > kLastStage) return;
  FindManagers();
  if (const char* refusal = ChallengeRefusal(aTouchManager)) {
    if (aUIManager) aUIManager->ShowMessage(2, GameVar.Translate(refusal));
    return;
  }
  if (!aUIManager) return;
  GameVar.select_checklimit_index = order;
  aUIManager->Enter_Speed_Place();
  aUIManager->x_speedpop();
}
