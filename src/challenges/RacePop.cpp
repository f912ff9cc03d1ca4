/*
 * Shows the six race tiers by what the player has won and lets an open one be entered. Best places
 * and the power stage are read from GameVar at each call, so nothing about progress is stored in
 * the popup. Opening it writes the texts and calls refreshinfo, which shows the won tiers and the
 * one after them; enter_race asks Open again before it sends the hub to the race. Tier numbers run
 * from 1 to 6 throughout, while the text arrays are indexed from 0.
 */
#include "challenges/RacePop.h"

#include <array>
#include <string>

#include "challenges/ChallengeEntry.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/TouchManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(RacePop);

namespace {

// Both text arrays have one entry per tier, tier n at index n - 1, and their strings are also the
// keys passed to Translate.
constexpr std::array<const char*, 6> kTitles = {
    "인간계 초보전", "인간계 고수전", "거인계 고수전", "외계 고수전", "첨단과학계 로켓전", "영계 빛의영혼전"};
constexpr std::array<const char*, 6> kConditions = {
    "조건: 타이어 성공(파워전)",
    "조건: 컨테이너 성공 (파워전)\n인간계 초보전 1등 (대회)",
    "조건: UFO 성공 (파워전)\n인간계 고수전 1등 (대회)",
    "조건: 잠수함 성공 (파워전)\n거인계 고수전 1등 (대회)",
    "조건: 행성 성공 (파워전)\n외계고수전 1등 (대회)",
    "조건: 로켓전 1등 (대회)\n속도전 올클리어",
};

// The tier is not checked here, so callers must keep it within 1..6.
int BestPlace(int tier) {
  const int* ranks[] = {&GameVar.RACE_1_RANK, &GameVar.RACE_2_RANK, &GameVar.RACE_3_RANK,
                        &GameVar.RACE_4_RANK, &GameVar.RACE_5_RANK, &GameVar.RACE_6_RANK};
  return *ranks[tier - 1];
}

// A lower place is better, so only a best place under 2 counts as a win; 100, which ShowOpen
// prints as "--", does not.
bool Won(int tier) { return BestPlace(tier) < 2; }

}  // namespace

const zb::FieldList& RacePop::fields() const {
  static const zb::FieldList list = zb::FieldTable<RacePop>()
      .addRef("aTouchManager", &RacePop::aTouchManager)
      .addRef("aUIManager", &RacePop::aUIManager)
      .addRef("title_txt", &RacePop::title_txt)
      .addRef("TitleObj_1", &RacePop::TitleObj_1).addRef("TitleObj_2", &RacePop::TitleObj_2)
      .addRef("TitleObj_3", &RacePop::TitleObj_3).addRef("TitleObj_4", &RacePop::TitleObj_4)
      .addRef("TitleObj_5", &RacePop::TitleObj_5).addRef("TitleObj_6", &RacePop::TitleObj_6)
      .addRef("Con_1", &RacePop::Con_1).addRef("Con_2", &RacePop::Con_2)
      .addRef("Con_3", &RacePop::Con_3).addRef("Con_4", &RacePop::Con_4)
      .addRef("Con_5", &RacePop::Con_5).addRef("Con_6", &RacePop::Con_6)
      .addRef("Lock_1", &RacePop::Lock_1).addRef("Lock_2", &RacePop::Lock_2)
      .addRef("Lock_3", &RacePop::Lock_3).addRef("Lock_4", &RacePop::Lock_4)
      .addRef("Lock_5", &RacePop::Lock_5).addRef("Lock_6", &RacePop::Lock_6)
      .addRef("rank_1", &RacePop::rank_1).addRef("rank_2", &RacePop::rank_2)
      .addRef("rank_3", &RacePop::rank_3).addRef("rank_4", &RacePop::rank_4)
      .addRef("rank_5", &RacePop::rank_5).addRef("rank_6", &RacePop::rank_6)
      .addRef("con_1_txt", &RacePop::con_1_txt).addRef("con_2_txt", &RacePop::con_2_txt)
      .addRef("con_3_txt", &RacePop::con_3_txt).addRef("con_4_txt", &RacePop::con_4_txt)
      .addRef("con_5_txt", &RacePop::con_5_txt).addRef("con_6_txt", &RacePop::con_6_txt)
      .addRef("title_1_txt", &RacePop::title_1_txt).addRef("title_2_txt", &RacePop::title_2_txt)
      .addRef("title_3_txt", &RacePop::title_3_txt).addRef("title_4_txt", &RacePop::title_4_txt)
      .addRef("title_5_txt", &RacePop::title_5_txt).addRef("title_6_txt", &RacePop::title_6_txt)
      .add("con_1_limit", &RacePop::con_1_limit)
      .add("con_2_limit", &RacePop::con_2_limit)
      .add("con_3_limit", &RacePop::con_3_limit)
      .add("con_4_limit", &RacePop::con_4_limit)
      .add("con_5_limit", &RacePop::con_5_limit)
      .add("color_white", &RacePop::color_white)
      .list();
  return list;
}

const zb::OpList& RacePop::ops() const {
  static const zb::OpList list = zb::OpTable<RacePop>()
                                     .add("refreshinfo", &RacePop::refreshinfo)
                                     .add("enter_race", &RacePop::enter_race)
                                     .add("Open", &RacePop::Open)
                                     .list();
  return list;
}

// Gathers the numbered fields of one tier, so the rest of the class can loop over tiers. The
// struct is rebuilt at each call and holds copies of the pointers, so it follows a field that was
// set later. There is no range check on n.
RacePop::Tier RacePop::tier(int n) const {
  const Tier all[] = {
      {TitleObj_1, Con_1, Lock_1, rank_1, con_1_txt, title_1_txt},
      {TitleObj_2, Con_2, Lock_2, rank_2, con_2_txt, title_2_txt},
      {TitleObj_3, Con_3, Lock_3, rank_3, con_3_txt, title_3_txt},
      {TitleObj_4, Con_4, Lock_4, rank_4, con_4_txt, title_4_txt},
      {TitleObj_5, Con_5, Lock_5, rank_5, con_5_txt, title_5_txt},
      {TitleObj_6, Con_6, Lock_6, rank_6, con_6_txt, title_6_txt},
  };
  return all[n - 1];
}

bool RacePop::Open(int n) const {
  // The comparison is strict: with con_1_limit at 6, tier 1 opens once power_index is 7.
  const int p = GameVar.power_index;
  switch (n) {
    case 1: return p > con_1_limit;
    case 2: return p > con_2_limit && Won(1);
    case 3: return p > con_3_limit && Won(2);
    case 4: return p > con_4_limit && Won(3);
    case 5: return p > con_5_limit && Won(4);
    // The last tier has no power limit of its own; it asks for a win in tier 5 and a checkpoint
    // index of at least 50.
    case 6: return Won(5) && GameVar.checklimit_max_index >= 50;
    default: return false;
  }
}

void RacePop::Awake() {
  zb::Scene& s = scene();
  s.FindByTag(aTouchManager, "touch_manager");
  s.FindByTag(aUIManager, "ui_manager");
}

void RacePop::OnEnable() {
  zb::SetLabelText(title_txt, GameVar.Translate("전차왕 대회"));
  for (int n = 1; n <= 6; ++n) {
    zb::SetLabelText(tier(n).con_txt, GameVar.Translate(kConditions[n - 1]));
    zb::SetLabelText(tier(n).title_txt, GameVar.Translate(kTitles[n - 1]));
  }
  // Comes after the texts and runs at each opening, so a race finished since the last one shows
  // up.
  refreshinfo();
}

// Turns a row to its open look: title shown, row image in color_white, condition and lock hidden.
// The image sits on the title's parent, so a tier without a title object skips the colouring.
void RacePop::ShowOpen(int n) {
  const Tier t = tier(n);
  zb::SetShown(t.title, true);
  if (zb::SceneObject* row = t.title ? t.title->parent() : nullptr)
    if (auto* image = row->GetComponent<zb::Image>()) image->color = color_white;
  zb::SetShown(t.con, false);
  zb::SetShown(t.lock, false);
  const int best = BestPlace(n);
  // A best place of 3 reads "-3등-" before translation.
  zb::SetLabelText(t.rank, best == 100 ? "--" : "-" + std::to_string(best) + GameVar.Translate("등") + "-");
}

void RacePop::refreshinfo() {
  // j counts the wins without a gap from tier 1. With tiers 1 and 2 won and 3 not, j is 2 and tier
  // 3 is next; a win further up would not be counted.
  int j = 0;
  while (j < 6 && Won(j + 1)) ++j;
  for (int n = 1; n <= j; ++n) ShowOpen(n);
  // With all six won there is no next tier, and tier(7) would read past the array.
  if (j == 6) return;
  const int next = j + 1;
  if (Open(next)) {
    ShowOpen(next);
    // When the next tier is open, the one after it shows its condition as the coming goal; after
    // tier 6 there is none.
    if (next < 6) zb::SetShown(tier(next + 1).con, true);
  } else {
    // The next tier is still closed, so its title gives way to the condition and the lock. Tiers
    // beyond it are not touched and keep the state they had.
    zb::SetShown(tier(next).title, false);
    zb::SetShown(tier(next).con, true);
    zb::SetShown(tier(next).lock, true);
  }
}

void RacePop::Refuse(const char* text) {
  if (aUIManager) aUIManager->ShowMessage(2, GameVar.Translate(text));
}

void RacePop::enter_race(int order) {
  // RefuseChallenge is asked first, so its refusal comes before the tier's own condition is looked
  // at.
  if (RefuseChallenge(aTouchManager, aUIManager)) return;
  if (order < 1 || order > 6) return;
  // Open is checked again here because enter_race is also reachable by name through ops, whatever
  // the rows show.
  if (!Open(order)) return Refuse("조건을 충족시켜야 입장가능합니다");
  if (!aUIManager) return;
  // The tier travels as text, "3" for tier 3. The message is sent before x_racepop, so the hub has
  // the order before the popup is dealt with.
  scene().SendMessage(&aUIManager->gameObject(), "Enter_Race_Place", {std::to_string(order)});
  aUIManager->x_racepop();
}
