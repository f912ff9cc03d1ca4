/*
 * Fills the speed challenge's stage list and tells the shared list code what belongs to it.
 * stages() gives the base class the stage range, the selection field and the hub calls;
 * RefreshInfo writes each row from the GameVar tables, then opens the rows reached so far.
 */
#include "challenges/CheckPointPop.h"

#include "challenges/StageRows.h"
#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/NumberText.h"

ZB_REGISTER_COMPONENT(CheckPointPop);

const zb::FieldList& CheckPointPop::fields() const {
  static const zb::FieldList list = sharedFields();
  return list;
}

const zb::OpList& CheckPointPop::ops() const {
  static const zb::OpList list = zb::OpTable<CheckPointPop>()
                                     .add("RefreshInfo", &CheckPointPop::RefreshInfo)
                                     .add("enter_speed", &CheckPointPop::enter_speed)
                                     .list();
  return list;
}

const StageListPop::Stages& CheckPointPop::stages() const {
  static constexpr Stages kStages{"체크포인트", kFirstStage, kLastStage, &GameVarRecord::select_checklimit_index,
                                  &UIManager::Enter_Speed_Place, &UIManager::x_speedpop};
  return kStages;
}

void CheckPointPop::RefreshInfo() {
  using namespace stagerows;
  for (int r = 1; r <= kRows; ++r) {
    // Row 1 shows table entry 2 and row 50 entry 51, so the tables must reach entry kLastStage.
    const int k = r + 1;
    zb::SceneObject* row = Row(scroll_t, r);
    if (!row) continue;
    zb::SetLabelText(LabelAt(row, "txt (7)"), GameVar.Get_km(BigAmount::parseOr(GameVar.checklimit_distance[k], 0)));
    // Doubled here, and the experience below taken four times, to match what ChallengeResult::Run
    // pays for a speed win.
    zb::SetLabelText(LabelAt(row, "txt (9)"), GoldLine(BigAmount::parseOr(GameVar.zur_earn_amount[k], 0) * 2));
    zb::SetLabelText(LabelAt(row, "txt (10)"), ExpLine(GameVar.zur_exp_amount[k] * 4.0));
    WriteCaption(row);
    const float record = GameVar.speed_record[k];
    // A record of 0 means none yet, so the text is emptied.
    zb::SetLabelText(LabelAt(row, "record"),
          record != 0 ? "Record:" + zb::ShortDecimal(record) + GameVar.Translate("초") : std::string());
  }
  Unlock(scroll_t, kRows, GameVar.checklimit_max_index);
}
