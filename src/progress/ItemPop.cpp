/*
 * Shows the owned items and handles the two ways of spending copies: GangWha tries to raise a stat
 * item, chuga tries to add a booster level. Both check their conditions, draw a chance, apply a
 * success, take the copies whatever the outcome and end with refreshinfo. The counts and levels
 * live in GameVar, shared with the draw screen, so the popup keeps no state of its own about them.
 */
#include "progress/ItemPop.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "run/Booster.h"
#include "run/TouchManager.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(ItemPop);

namespace {

// The label of item k in the popup (k = 1 is the booster).
constexpr const char* kLabels[10] = {"",       "스피드",     "체력",       "체력",
                                     "회복력", "회복력",     "골드획득량", "골드획득량",
                                     "경험치획득량", "경험치획득량"};

// Slots and kinds are shifted: slots 1 to 8 show kinds 2 to 9, and the booster, kind 1, comes
// last.
constexpr int kBoosterSlot = 9;
constexpr int kBoosterMax = 4;
// Out of the 100 equally likely values 1..100, 60 succeed, which is a 60% chance.
constexpr int kGangwhaChance = 60;  // a draw of 1..100 at or below succeeds
constexpr int kChugaChance = 50;

std::string tr(const char* text) { return GameVar.Translate(text); }

void write(zb::SceneObject* slot, const char* path, const std::string& text) {
  // The path may lead to a parent of the label, as the search goes on into its children. A missing
  // slot, object or label is skipped.
  zb::SceneObject* o = slot ? slot->Find(path) : nullptr;
  if (auto* label = o ? o->GetComponentInChildren<zb::Label>(true) : nullptr) label->text = text;
}

void tint(zb::SceneObject* slot, const char* path, zb::Color c) {
  zb::SceneObject* o = slot ? slot->Find(path) : nullptr;
  if (auto* sprite = o ? o->GetComponent<zb::Sprite>() : nullptr) sprite->color = c;
}

// 12 -> "1.2", 20 -> "2": tenths in their shortest form.
std::string tenths(int value) {
  return zb::ValueCodec<float>::format(static_cast<float>(value) / 10.0f);
}

}  // namespace

const zb::FieldList& ItemPop::fields() const {
  static const zb::FieldList list = zb::FieldTable<ItemPop>()
                                        .addRef("aUIManager", &ItemPop::aUIManager)
                                        .addRef("aTouchManager", &ItemPop::aTouchManager)
                                        .addRef("aBooster", &ItemPop::aBooster)
                                        .addRef("mother", &ItemPop::mother)
                                        .addRef("explain_txt", &ItemPop::explain_txt)
                                        .addRef("title_txt", &ItemPop::title_txt)
                                        .add("booster_limit", &ItemPop::booster_limit)
                                        .add("GangwhaPref", &ItemPop::GangwhaPref)
                                        .add("GangwhaFailPref", &ItemPop::GangwhaFailPref)
                                        .addRef("GangwhaPosision_t", &ItemPop::GangwhaPosision_t)
                                        .add("color_orin", &ItemPop::color_orin)
                                        .add("color_red", &ItemPop::color_red)
                                        .add("color_blue", &ItemPop::color_blue)
                                        .list();
  return list;
}

const zb::OpList& ItemPop::ops() const {
  static const zb::OpList list = zb::OpTable<ItemPop>()
                                     .add("refreshinfo", &ItemPop::refreshinfo)
                                     .add("GangWha", &ItemPop::GangWha)
                                     .add("chuga", &ItemPop::chuga)
                                     .list();
  return list;
}

void ItemPop::OnEnable() {
  FindManagers();
  if (title_txt) title_txt->text = tr("아이템");
  refreshinfo();
}

// Also from the operations: a popup never shown has not been woken yet.
void ItemPop::FindManagers() {
  zb::Scene& s = scene();
  s.FindByTag(aUIManager, "ui_manager");
  s.FindByTag(aTouchManager, "touch_manager");
  if (!aBooster) aBooster = s.FindObjectOfType<Booster>(true);
}

// ---------------------------------------------------------------- texts

void ItemPop::refreshinfo() {
  const GameVarRecord& g = GameVar;
  if (explain_txt) explain_txt->text = tr("아이템은 뽑기에서 얻을수 있습니다");
  for (int s = 1; s <= 8; ++s) {
    const int k = s + 1;
    zb::SceneObject* slot = mother ? mother->child(std::to_string(s)) : nullptr;
    // An item not owned gets just its "x0" text; the tints, count and level keep what the scene
    // gave them. That suffices because GangWha never takes the last copy.
    if (g.item_num[k] < 1) {
      write(slot, "txt", tr(kLabels[k]) + "\nx0");
      continue;
    }
    tint(slot, "kan/img", color_orin);
    write(slot, "num", "x" + std::to_string(g.item_num[k]));
    // Multipliers are whole numbers of tenths, so a stored 12 appears as "x1.2".
    write(slot, "txt", tr(kLabels[k]) + "\nx" + tenths(*GameVar.item_besu(k)));
    write(slot, "kan/lv", "lv." + std::to_string(g.item_lv[k]));
    // Blue means a try is possible. The test has to match the one in GangWha, which needs two
    // copies.
    tint(slot, "enter_b (4)", g.item_num[k] > 1 ? color_blue : color_red);
  }

  zb::SceneObject* slot = mother ? mother->child(std::to_string(kBoosterSlot)) : nullptr;
  const int level = g.item_lv[1];
  if (level > 0) tint(slot, "kan/img", color_orin);
  write(slot, "num", std::to_string(g.item_num[1]) + "/" + std::to_string(booster_limit));
  // Each booster level adds 2 to the figure: level 3 reads "x6", and level 0 reads "x0".
  write(slot, "txt", tr(kLabels[1]) + (level > 0 ? "\nx" + std::to_string(2 * level) : "\nx0"));
  write(slot, "kan/lv", std::to_string(level) + tr("개"));
  tint(slot, "enter_b (4)_booster", g.item_num[1] < booster_limit ? color_red : color_blue);
}

// ---------------------------------------------------------------- tries

void ItemPop::GangWha(int sort) {
  FindManagers();
  // Only the stat items have a multiplier; anything else is refused like a missing copy.
  int* besu = GameVar.item_besu(sort);
  // The null test comes first, so a sort that is no stat item is never used as an index into
  // item_num. Nothing is spent on a refusal.
  if (!besu || GameVar.item_num[sort] < 2) return PlaySound("alam");
  const bool success = zb::rng().range(1, 101) <= kGangwhaChance;
  if (success) {
    PlaySound("gang_up");
    ++GameVar.item_lv[sort];
    // One step is a tenth: 12 becomes 13, shown as "x1.3". It is raised before Recompute so that
    // the total includes it.
    ++*besu;
    Recompute(sort);
  } else {
    PlaySound("alam");
  }
  ShowResult(success);
  // One copy goes on success and failure alike. Starting from at least 2, the count ends at 1 or
  // more, so the item stays owned.
  --GameVar.item_num[sort];
  refreshinfo();
}

void ItemPop::Recompute(int k) {
  // Two kinds feed each total, in the same pairs as kLabels. Kinds 8 and 9 fall to the last
  // branch; GangWha's null test keeps other values from getting there.
  if (k == 2 || k == 3) {
    GameVar.calurate_hp_total();
    if (aTouchManager) aTouchManager->SetUpgrade_HP_amount();
  } else if (k == 4 || k == 5) {
    GameVar.calurate_restore_total();
  } else if (k == 6 || k == 7) {
    GameVar.calurate_earn_gold_total();
  } else {
    GameVar.calurate_earn_exp_total();
  }
}

void ItemPop::chuga() {
  FindManagers();
  // The level cap is tested before the copies, so a full booster gets its message however many
  // copies are left.
  if (GameVar.item_lv[1] >= kBoosterMax) return Refuse("부스터는 더이상 추가할수 없습니다");
  if (GameVar.item_num[1] < booster_limit) return PlaySound("alam");
  if (zb::rng().range(1, 101) > kChugaChance) {
    Refuse("추가실패");
  } else {
    if (aUIManager) aUIManager->ShowMessage(1, tr("이온부스터 추가성공"));
    ++GameVar.item_lv[1];
    // Run after the level has gone up, so the speed and then the booster display are updated for
    // the new level.
    GameVar.zur_speed_big(BigAmount::fromFloat(GameVar.base_speed));
    if (aBooster) aBooster->SetBooster();
  }
  // A failed try costs the same copies as a successful one; any above booster_limit are kept for
  // the next.
  GameVar.item_num[1] -= booster_limit;
  refreshinfo();
}

void ItemPop::ShowResult(bool success) {
  // Without a parent object there is no effect to show, but the try still counts, since GangWha
  // spends the copy itself.
  if (!GangwhaPosision_t) return;
  std::string error;
  zb::SceneObject* made =
      scene().Instantiate(success ? GangwhaPref : GangwhaFailPref, GangwhaPosision_t, &error);
  // The position is relative to that parent, and is set just when the prefab could be created.
  if (made) made->transform().localPosition = {-260, -230, -10};
}

// ---------------------------------------------------------------- messages and sounds

void ItemPop::Refuse(const char* text) {
  if (aUIManager) aUIManager->ShowMessage(2, tr(text));
}

void ItemPop::PlaySound(const char* name) { SoundManager::Play(scene(), name); }
