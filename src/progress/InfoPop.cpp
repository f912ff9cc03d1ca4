/*
 * Fills the hero's information popup and lets two arrows change the checkpoint stage. Opening it
 * runs Refresh, which recalculates the experience and gold totals and rewrites the texts from
 * GameVar. The arrows clamp the stage index to the stage table, then go through StageChanged,
 * which refreshes the texts and empties the lap gauge.
 */
#include "progress/InfoPop.h"

#include <algorithm>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/TouchManager.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"
#include "state/NumberText.h"

ZB_REGISTER_COMPONENT(InfoPop);

namespace {

// The last entry of the stage tables; a highest stage set beyond it is not one to ride.
int lastStage() { return static_cast<int>(GameVar.checklimit_distance.size()) - 1; }

// Guards the table reads in Refresh. With an empty table lastStage is -1 and no index passes.
bool stageOnTable(int i) { return i >= 0 && i <= lastStage(); }

}  // namespace

const zb::FieldList& InfoPop::fields() const {
  static const zb::FieldList list = zb::FieldTable<InfoPop>()
                                        .addRef("aTouchManager", &InfoPop::aTouchManager)
                                        .addRef("title_txt", &InfoPop::title_txt)
                                        .addRef("info_txt", &InfoPop::info_txt)
                                        .addRef("checkpoint_text_txt", &InfoPop::checkpoint_text_txt)
                                        .addRef("wanju_text_txt", &InfoPop::wanju_text_txt)
                                        .addRef("checkpoint_txt", &InfoPop::checkpoint_txt)
                                        .addRef("reward_exp_txt", &InfoPop::reward_exp_txt)
                                        .addRef("reward_coin_txt", &InfoPop::reward_coin_txt)
                                        .list();
  return list;
}

const zb::OpList& InfoPop::ops() const {
  static const zb::OpList list = zb::OpTable<InfoPop>()
                                     .add("Refresh", &InfoPop::Refresh)
                                     .add("check_plus", &InfoPop::check_plus)
                                     .add("check_minus", &InfoPop::check_minus)
                                     .list();
  return list;
}

void InfoPop::Awake() { FindManagers(); }

// Also from the operations: a popup never shown yet has not woken.
void InfoPop::FindManagers() {
  scene().FindByTag(aTouchManager, "touch_manager");
}

void InfoPop::OnEnable() {
  // The HUD caption's line break fits a button; the wide ribbon takes it on one line.
  std::string title = GameVar.Translate("내정보");
  std::replace(title.begin(), title.end(), '\n', ' ');
  zb::SetLabelText(title_txt, title);
  Refresh();
}

void InfoPop::Refresh() {
  FindManagers();
  GameVarRecord& g = GameVar;
  // Both totals are recalculated first because the lines below print them; the HP, recovery and
  // speed totals are printed as they stand.
  g.calurate_earn_exp_total();
  g.calurate_earn_gold_total();
  const BigAmount somo = aTouchManager ? aTouchManager->GetHP_somo_amount() : BigAmount(0);
  const std::pair<const char*, std::string> lines[] = {
      {"스피드", g.Get_km(g.zur_speed_big_total)},
      {"체력", g.GetGoldText(g.total_hp)},
      {"회복력", g.GetGoldText(g.total_restore)},
      {"체력소모", g.GetGoldText(somo)},
      {"스프린트 확률", zb::ShortDecimal((g.ZUR_SPRINT_RATE_LV + 10).toFloat() / 10.0f) + "%"},
      {"스프린트 지속시간", zb::ShortDecimal(g.get_sprint_time()) + g.Translate("초")},
      {"경험치획득량", zb::ShortDecimal(g.total_earn_exp)},
      {"골드획득량", g.GetGoldText(g.total_earn_gold)},
  };
  std::string info;
  for (const auto& [caption, value] : lines) {
    if (!info.empty()) info += "\n";
    info += g.Translate(caption) + ": " + value;
  }
  zb::SetLabelText(info_txt, info);
  zb::SetLabelText(checkpoint_text_txt, g.Translate("현재 체크포인트"));
  zb::SetLabelText(wanju_text_txt, g.Translate("완주보상"));

  const int i = g.checklimit_index;
  BigAmount lap, coin;
  // The size tested is that of checklimit_distance, yet the experience and gold tables are indexed
  // under the same check, so they must be at least as long. Off the table, or when an amount does
  // not parse, the text is left blank.
  const bool onTable = stageOnTable(i);
  zb::SetLabelText(checkpoint_txt, onTable && BigAmount::tryParse(g.checklimit_distance[i], lap) ? g.Get_km(lap) : "");
  zb::SetLabelText(reward_exp_txt, onTable ? zb::GroupedDigits(g.zur_exp_amount[i]) : "");
  zb::SetLabelText(reward_coin_txt,
        onTable && BigAmount::tryParse(g.zur_earn_amount[i], coin) ? g.GetGoldText(coin) : "");
}

void InfoPop::check_plus() {
  FindManagers();
  SoundManager::Play(scene(), "button");
  // The highest stage reached may lie beyond the table, so the lower of the two limits counts.
  const int top = std::min(GameVar.checklimit_max_index, lastStage());
  if (GameVar.checklimit_index >= top) return;
  // An index below 1 goes straight to 1: from -3 the sum is -2, raised to 1.
  GameVar.checklimit_index = std::max(GameVar.checklimit_index + 1, 1);
  StageChanged();
}

void InfoPop::check_minus() {
  FindManagers();
  SoundManager::Play(scene(), "button");
  // Stage 1 is the lowest one the arrows reach, although the table also has an entry 0.
  if (GameVar.checklimit_index <= 1) return;
  // An index beyond the table comes back onto it in one press: with a last stage of 10, 15 becomes
  // min(14, 10) = 10.
  GameVar.checklimit_index = std::min(GameVar.checklimit_index - 1, lastStage());
  StageChanged();
}

// The lap under way belonged to the old stage's length: it starts again, unpaid.
void InfoPop::StageChanged() {
  Refresh();
  // Emptied before the touch manager is called, so that it works from the new value.
  GameVar.zur_speed_gage_amount = 0;
  if (aTouchManager) aTouchManager->set_info_ditance_gage();
}
