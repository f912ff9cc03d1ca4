/*
 * Fills the power challenge's stage list and tells the shared list code which stages, selection
 * field and hub calls belong to it. stages() supplies those to the base class, while RefreshInfo
 * writes each row from the power tables in GameVar and then opens the rows reached so far. The row
 * texts come from bound references, not from a search by child name.
 */
#include "challenges/PowerRacePop.h"

#include "challenges/StageRows.h"
#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/NumberText.h"

ZB_REGISTER_COMPONENT(PowerRacePop);

const zb::FieldList& PowerRacePop::fields() const {
  using P = PowerRacePop;
  static const zb::FieldList list = [] {
    // The shared fields are copied first and the row texts appended, so the popup keeps the
    // bindings every stage list has.
    zb::FieldList l = sharedFields();
    const zb::FieldList rows = zb::FieldTable<P>()
                                   .addRef("name_txt", &P::name_txt)
                                   .addRef("zur_earn_txt", &P::zur_earn_txt)
                                   .addRef("zur_exp_txt", &P::zur_exp_txt)
                                   .addRef("zur_record_txt", &P::zur_record_txt)
                                   .list();
    l.insert(l.end(), rows.begin(), rows.end());
    return l;
  }();
  return list;
}

const zb::OpList& PowerRacePop::ops() const {
  static const zb::OpList list = zb::OpTable<PowerRacePop>()
                                     .add("RefreshInfo", &PowerRacePop::RefreshInfo)
                                     .add("enter_power", &PowerRacePop::enter_power)
                                     .list();
  return list;
}

const StageListPop::Stages& PowerRacePop::stages() const {
  static constexpr Stages kStages{"파워도전", kFirstStage, kLastStage, &GameVarRecord::select_power_index,
                                  &UIManager::Enter_Power_Place, &UIManager::x_powerpop};
  return kStages;
}

void PowerRacePop::RefreshInfo() {
  using namespace stagerows;
  for (int i = 0; i < kRows; ++i) {
    // Index 0 is list row 1 and stage 2, so the tables must reach entry kRows + 1.
    const int k = i + 2;
    zb::SetLabelText(name_txt[i], GameVar.Translate(GameVar.name_power[k]));
    // Shown unscaled, as ChallengeResult::Run pays a power win straight from these tables.
    zb::SetLabelText(zur_earn_txt[i], GoldLine(BigAmount::parseOr(GameVar.reward_coin_power[k], 0)));
    zb::SetLabelText(zur_exp_txt[i], ExpLine(GameVar.reward_exp_power[k]));
    const float record = GameVar.power_record[k];
    zb::SetLabelText(zur_record_txt[i], record != 0 ? "record:" + zb::ShortDecimal(record) : std::string());
    WriteCaption(Row(scroll_t, i + 1));
  }
  Unlock(scroll_t, kRows, GameVar.power_index);
}
