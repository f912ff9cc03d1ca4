/*
 * Draws the parts rows from the counters and per-part tables in GameVar and carries out their
 * three purchases: sending, unlocking and reinforcing. RefreshInfo decides covers and buttons,
 * then hands over to SetBesu, which has the last word on rows in overdrive. A purchase tests its
 * refusals first, then charges and changes GameVar; unlocking and reinforcing redraw from the new
 * values, while a send closes the popup instead. The blink runs on a repeating timer that
 * CheckPokju starts and pokju_1 steps.
 */
#include "progress/TekbePop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "progress/ParcelOrder.h"
#include "run/TouchManager.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/NumberText.h"
#include "state/Translation.h"

ZB_REGISTER_COMPONENT(TekbePop);

namespace {

// Rows and parts count from 1 to this number. Lock i belongs to part i + 1, so the lock tables are
// read one index below the row they cover.
constexpr int kParts = GameVarRecord::kPartCount;
const zb::Color kOwned{1, 1, 1, 1};

std::string tr(const std::string& text) { return GameVar.Translate(text); }

// Gives null when the row, the object at the path or its label is missing, so callers can pass the
// result of Row straight in.
zb::Label* labelAt(zb::SceneObject* row, const char* path) {
  zb::SceneObject* o = row ? row->Find(path) : nullptr;
  return o ? o->GetComponent<zb::Label>() : nullptr;
}

// Ownership is a single count because parts come in order: with bupum_index 3, parts 1 to 3 are
// owned and part 4 is the next to send for.
bool owned(int part) { return part >= 1 && part <= GameVar.bupum_index; }

// Reads the table without a range check, so `part` must already be known to lie in 1..kParts.
bool overdriven(int part) { return GameVar.bupum_level[part] >= GameVar.POKJU_LIMIT; }

// A colour channel as the blink counts it, 0..255.
int channel(float c) { return static_cast<int>(std::lround(c * 255.0f)); }

}  // namespace

// Entry 0 costs nothing because no lock 0 exists: RefreshInfo starts at lock 1 and unlock_force
// rejects anything below it.
std::array<int, 35> TekbePop::UnlockPrices() {
  std::array<int, 35> prices{};
  prices.fill(500);
  prices[0] = 0;
  return prices;
}

const zb::FieldList& TekbePop::fields() const {
  using P = TekbePop;
  // Built on the first call and shared by all instances, which works because the entries hold
  // member pointers and not values.
  static const zb::FieldList list = zb::FieldTable<P>()
                                        .addRef("aTouchManager", &P::aTouchManager)
                                        .addRef("aUIManager", &P::aUIManager)
                                        .addRef("scroll_t", &P::scroll_t)
                                        .addRef("lock_con_txt", &P::lock_con_txt)
                                        .addRef("title_txt", &P::title_txt)
                                        .addRef("exp_txt", &P::exp_txt)
                                        .addRef("GangwhaPosision_t", &P::GangwhaPosision_t)
                                        .add("GangwhaPref", &P::GangwhaPref)
                                        .add("GangwhaFailPref", &P::GangwhaFailPref)
                                        .addRef("level_img_1", &P::level_img_1)
                                        .add("last", &P::last)
                                        .add("tek_normal_price_1", &P::tek_normal_price_1)
                                        .add("tek_normal_price_2", &P::tek_normal_price_2)
                                        .add("tek_normal_price_3", &P::tek_normal_price_3)
                                        .add("force_unlock_price", &P::force_unlock_price)
                                        .add("FIRST_LIMIT", &P::FIRST_LIMIT)
                                        .add("tek_normal_price_temp", &P::tek_normal_price_temp)
                                        .add("gangwha_price_temp", &P::gangwha_price_temp)
                                        .add("_color", &P::_color)
                                        .add("lightness_1", &P::lightness_1)
                                        .list();
  return list;
}

const zb::OpList& TekbePop::ops() const {
  using P = TekbePop;
  // CheckPokju names "pokju_1" in its timer calls, so renaming that entry means changing it there
  // too.
  static const zb::OpList list = zb::OpTable<P>()
                                     .add("RefreshInfo", &P::RefreshInfo)
                                     .add("SetBesu", &P::SetBesu)
                                     .add("Balsong_Nomal", &P::Balsong_Nomal)
                                     .add("unlock_force", &P::unlock_force)
                                     .add("GangWha", &P::GangWha)
                                     .add("CheckPokju", &P::CheckPokju)
                                     .add("pokju_1", &P::pokju_1)
                                     .list();
  return list;
}

// ---------------------------------------------------------------- life cycle

void TekbePop::Awake() { FindManagers(); }

void TekbePop::OnEnable() {
  FindManagers();
  zb::SetLabelText(title_txt, tr("파츠"));
  zb::SetLabelText(exp_txt, tr(zb::overdriveNotice(GameVar.POKJU_LIMIT, GameVar.POKJU_BESU)));
  RefreshInfo();
  CheckPokju();
}

void TekbePop::FindManagers() {
  zb::Scene& s = scene();
  s.FindByTag(aUIManager, "ui_manager");
  s.FindByTag(aTouchManager, "touch_manager");
}

// Row objects are found by their number as text, "1" for part 1. The result can be null, and
// callers test for it.
zb::SceneObject* TekbePop::Row(int r) const {
  return scroll_t ? scroll_t->child(std::to_string(r)) : nullptr;
}

// ---------------------------------------------------------------- the rows

void TekbePop::RefreshInfo() {
  GameVarRecord& g = GameVar;
  // Has to be cleared before the loop: the flag outlives a refresh, and a leftover true would hide
  // the unlock button on the first locked row as well.
  FIRST_LIMIT = false;
  // Capped because lock i covers row i + 1: with 32 parts the highest lock is 31, whatever larger
  // value `last` holds.
  const int lastLock = std::min(last, kParts - 1);
  // Part 1 has no lock, so the loop begins with lock 1 on row 2. Each row ends up open by
  // experience, open by an earlier unlock or ownership, or covered.
  for (int i = 1; i <= lastLock; ++i) {
    zb::SceneObject* row = Row(i + 1);
    zb::SceneObject* cover = row ? row->child("limit") : nullptr;
    zb::SceneObject* unlock = cover ? cover->child("enter_k") : nullptr;
    if (g.ZUR_EXP_LV >= g.bupum_condition[i]) {
      zb::SetShown(cover, false);
      g.limit_force_unlock[i] = true;  // for good, even if the level were lowered
    } else if (g.limit_force_unlock[i] || owned(i + 1)) {
      zb::SetShown(cover, false);  // an owned part is never shown locked, however it was sent
    } else {
      zb::SetShown(cover, true);
      zb::SetLabelText(labelAt(cover, "enter_k/price"), "X" + std::to_string(force_unlock_price[i]));
      // Locks are lifted in order: only the first locked row offers it.
      zb::SetShown(unlock, !FIRST_LIMIT);
      FIRST_LIMIT = true;
    }
  }
  // Runs over all the locks, open ones included, so the condition texts are complete even under a
  // hidden cover. Labels are stored from 0, hence j - 1.
  for (int j = 1; j <= lastLock; ++j)
    zb::SetLabelText(lock_con_txt[j - 1],
          tr("경험치 Lv.") + std::to_string(g.bupum_condition[j]) + tr("이상 잠금해제"));
  for (int r = 1; r <= kParts; ++r) {
    zb::SceneObject* row = Row(r);
    if (!row) continue;
    zb::SetLabelText(labelAt(row, "enter_gang/price"), "X" + std::to_string(GangwhaPrice(r)));
    // SendPrice wants the count owned before the send, which for row r is r - 1. Row 10 asks with
    // 9 and shows the second price.
    zb::SetLabelText(labelAt(row, "enter_b/price"), "X" + std::to_string(SendPrice(r - 1)));
    // Rows not owned keep the picture colour and buttons they already have; nothing below resets
    // them.
    if (!owned(r)) continue;
    zb::SceneObject* img = row->Find("kan/img");
    if (auto* picture = img ? img->GetComponent<zb::Sprite>() : nullptr) picture->color = kOwned;
    zb::SetShown(row->child("enter_gang"), true);
    zb::SetShown(row->child("enter_b"), false);
  }
  // Must come after the loop, which shows the reinforce button on all owned rows; SetBesu hides it
  // again where the part is in overdrive.
  SetBesu();
}

void TekbePop::SetBesu() {
  GameVarRecord& g = GameVar;
  for (int r = 1; r <= kParts; ++r) {
    zb::SceneObject* row = Row(r);
    if (!row) continue;
    // The stored multiplier is in tenths: 15 is shown as 1.5.
    const float multiplier = static_cast<float>(g.bupum_besu[r]) / 10.0f;
    if (owned(r)) {
      zb::SetLabelText(labelAt(row, "kan/lv"), "Lv." + std::to_string(g.bupum_level[r]));
      if (overdriven(r)) {
        // The overdrive factor is applied to the text only and bupum_besu stays as it was. A
        // stored 15 with a factor of 2 reads as 3.
        zb::SetLabelText(labelAt(row, "besu"), tr(" 스피드 X") +
                                        zb::ShortDecimal(multiplier * g.POKJU_BESU) + tr("배"));
        zb::SetLabelText(labelAt(row, "exp"), tr("폭주완료"));
        zb::SetShown(row->child("enter_gang"), false);
        // Skips the ordinary texts below, which would overwrite the overdrive ones.
        continue;
      }
    }
    // Reached by rows not owned as well, so a part's multiplier and step can be read before it is
    // sent for. Their level text is left alone.
    zb::SetLabelText(labelAt(row, "besu"), tr("스피드 X") + zb::ShortDecimal(multiplier) + tr("배"));
    zb::SetLabelText(labelAt(row, "exp"), tr("강화시 ") + zb::ShortDecimal(g.GetBesu(g.bupum_level[r]) * 0.1f) +
                                   tr("배씩 증가"));
  }
}

// ---------------------------------------------------------------- sending

int TekbePop::SendPrice(int sort) const {
  // `sort` is one less than the part number: 8 means part 9 at the first price, 9 means part 10 at
  // the second.
  if (sort <= 8) return tek_normal_price_1;
  if (sort <= 18) return tek_normal_price_2;
  return tek_normal_price_3;
}

void TekbePop::Balsong_Nomal(int sort) {
  FindManagers();
  // A null result means the send may go ahead; otherwise the text is shown and nothing is charged.
  if (const char* refusal = ParcelOrder::Refusal(sort, false)) return Refuse(refusal);
  tek_normal_price_temp = SendPrice(sort);
  if (!ParcelOrder::PayAndSend(tek_normal_price_temp, aUIManager, aTouchManager)) return;
  // Reached only after a successful payment, so a failed one leaves the popup open.
  if (aUIManager) aUIManager->x_tekbepop();
}

// ---------------------------------------------------------------- locks

void TekbePop::unlock_force(int sort) {
  FindManagers();
  GameVarRecord& g = GameVar;
  // Only a lock that is shown can be paid for.
  if (sort < 1 || sort > std::min(last, kParts - 1) || g.limit_force_unlock[sort] ||
      g.ZUR_EXP_LV >= g.bupum_condition[sort] || owned(sort + 1))
    return PlaySound("alam");
  const BigAmount& speed = g.ZUR_SPEED_LV;
  // Tested from the highest tier down, so the first matching range decides. Lock 14 passes over
  // the first two lines and needs speed 200; locks 1 to 5 have no speed condition.
  if (sort >= 25 && speed < 400) return Refuse("스피드 Lv.400 이상 필요");
  if (sort >= 19 && speed < 300) return Refuse("스피드 Lv.300 이상 필요");
  if (sort >= 13 && speed < 200) return Refuse("스피드 Lv.200 이상 필요");
  if (sort >= 6 && speed < 100) return Refuse("스피드 Lv.100 이상 필요");
  if (g.GEM < force_unlock_price[sort]) return Refuse("루비가 부족합니다");
  PlaySound("wear");
  g.GEM -= force_unlock_price[sort];
  if (aUIManager) aUIManager->SetGem();
  // Set before RefreshInfo, which reads this flag to drop the cover and then moves the unlock
  // button to the next locked row.
  g.limit_force_unlock[sort] = true;
  RefreshInfo();
}

// ---------------------------------------------------------------- reinforcement

int TekbePop::GangwhaPrice(int sort) {
  // Here `sort` is the part number itself, unlike in SendPrice: part 9 costs 10, part 10 costs 13
  // and part 20 costs 15.
  if (sort <= 9) return 10;
  if (sort <= 19) return 13;
  return 15;
}

void TekbePop::GangWha(int sort) {
  FindManagers();
  GameVarRecord& g = GameVar;
  // A part not owned, past the table or already in overdrive has nothing to raise.
  if (sort < 1 || sort > kParts || !owned(sort) || overdriven(sort)) return PlaySound("alam");
  gangwha_price_temp = GangwhaPrice(sort);
  if (g.GEM < gangwha_price_temp) return Refuse("루비가 부족합니다");
  // Charged before the draw, so a failed attempt costs the same as a successful one.
  g.GEM -= gangwha_price_temp;
  if (aUIManager) aUIManager->SetGem();
  const int draw = zb::rng().range(1, 101);  // 1..100
  // The rate is a percentage: at 30, draws 1 to 30 succeed and 31 to 100 fail. At 100 no draw can
  // fail, and at 0 none can succeed.
  if (draw > g.GetRate(g.bupum_level[sort])) {
    PlaySound("alam");
    ShowResult(false);
    return;
  }
  ++g.BUPUM_GANGWHA_NUM;
  PlaySound("gang_up");
  ShowResult(true);
  g.bupum_besu[sort] += g.GetBesu(g.bupum_level[sort]);  // the step of the level before
  ++g.bupum_level[sort];
  // The base speed has not changed; it is passed in again because the part's multiplier and level
  // have.
  g.zur_speed_big(BigAmount::fromFloat(g.base_speed));
  // Enough without RefreshInfo, since a level affects neither locks nor ownership nor prices. It
  // also hides the button if this level reached the overdrive limit.
  SetBesu();
  CheckPokju();
}

void TekbePop::ShowResult(bool success) {
  std::string error;
  zb::SceneObject* made =
      scene().Instantiate(success ? GangwhaPref : GangwhaFailPref, GangwhaPosision_t, &error);
  // The position is relative to the parent, and is skipped when nothing could be created.
  if (made) made->transform().localPosition = {-260, -230, -10};
}

// ---------------------------------------------------------------- the overdrive blink

void TekbePop::CheckPokju() {
  // Part 1 alone decides. The IsInvoking test keeps repeated calls from stacking timers, which
  // would speed up the blink.
  if (GameVar.bupum_level[1] < GameVar.POKJU_LIMIT || IsInvoking("pokju_1")) return;
  lightness_1 = -1;
  InvokeRepeating("pokju_1", 0.01, 0.02);
}

void TekbePop::pokju_1() {
  // Rounding recovers the whole number stored as a fraction of 255, so the steps of 10 do not
  // drift.
  int g = channel(_color.g);
  // Turn before stepping, so the colour never leaves 0..255 (it starts at 0, going down).
  if (lightness_1 == -1 && g <= 5) lightness_1 = 1;
  else if (lightness_1 == 1 && g >= 250) lightness_1 = -1;
  // From 0 the value turns and climbs 10, 20 up to 250, then turns and falls back to 0: 25 steps
  // each way, about half a second at 0.02 s a step.
  g = std::clamp(g + 10 * lightness_1, 0, 255);
  // Red stays full while green and blue move together, so the picture swings between red and
  // nearly white.
  _color = {1, g / 255.0f, g / 255.0f, _color.a};
  if (level_img_1) level_img_1->color = _color;
}

// ---------------------------------------------------------------- messages and sounds

void TekbePop::Refuse(const char* text) {
  // The Korean text doubles as the translation key. With no UI manager the refusal passes without
  // a message.
  if (aUIManager) aUIManager->ShowMessage(2, tr(text));
}

void TekbePop::PlaySound(const char* name) { SoundManager::Play(scene(), name); }
