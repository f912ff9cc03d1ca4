/*
 * Sells levels of five upgrade lines and keeps their prices, with the table kLines telling the
 * shared purchase code which GameVar fields, price field and label a line uses. The button methods
 * just pick a line number or a purchase name. A gold price is the remembered price plus a step for
 * the current level, so a gold purchase raises the level and stores what was paid before
 * refreshinfo works out the next price. Base stats grow by the level already raised, and totals
 * are recomputed after that. HoldDown and HoldUp wrap purchases in a repeating routine, with PRESS
 * marking a hold.
 */
#include "progress/UpgradePop.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "progress/HoldRepeat.h"
#include "run/TouchManager.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

// Static, like the three below, so that its address fits the plain function pointer in kLines.
BigAmount UpgradePop::GetDawii_2() { return GameVarRecord::upgrade_step(2, GameVar.ZUR_HP_LV); }

BigAmount UpgradePop::GetDawii_3() {
  return GameVarRecord::upgrade_step(3, GameVar.ZUR_RESTORE_LV);
}

BigAmount UpgradePop::GetDawii_4() {
  return GameVarRecord::upgrade_step(4, GameVar.ZUR_SPRINT_TIME_LV);
}

BigAmount UpgradePop::GetDawii_5() {
  return GameVarRecord::upgrade_step(5, GameVar.ZUR_SPRINT_RATE_LV);
}

namespace {

// The same for all five lines and at every level, unlike the gold price, which moves with the
// level.
constexpr int kRubyPrice = 10;
constexpr int kRubyLevels = 3;  // per ruby purchase of lines 1-3

// The five lines, 1-based through lineOf.
struct Line {
  // Member pointers name a field without tying it to an object: `level` and `memory` are applied
  // to GameVar, `price` and `priceTxt` to the popup. That lets one purchase routine serve all the
  // lines.
  BigAmount GameVarRecord::*level;
  BigAmount GameVarRecord::*memory;  // the price last paid
  // Takes no arguments and reads the level from GameVar at the moment of the call, so calling it
  // before or after a level change gives different steps.
  BigAmount (*step)();
  BigAmount UpgradePop::*price;
  zb::Label* UpgradePop::*priceTxt;
  long long goldLimit;  // no gold purchase at or above; 0: none (line 1: float_limit)
  long long rubyLimit;  // lines 4 and 5 only
};

const Line kLines[5] = {
    {&GameVarRecord::ZUR_SPEED_LV, &GameVarRecord::temp_upgrade_price_1,
     [] { return GameVar.GetDawii_1(); }, &UpgradePop::upgrade_1_price,
     &UpgradePop::upgrade_1_price_txt, 0, 0},
    {&GameVarRecord::ZUR_HP_LV, &GameVarRecord::temp_upgrade_price_2, &UpgradePop::GetDawii_2,
     &UpgradePop::upgrade_2_price, &UpgradePop::upgrade_2_price_txt, 0, 0},
    {&GameVarRecord::ZUR_RESTORE_LV, &GameVarRecord::temp_upgrade_price_3,
     &UpgradePop::GetDawii_3, &UpgradePop::upgrade_3_price, &UpgradePop::upgrade_3_price_txt, 0,
     0},
    {&GameVarRecord::ZUR_SPRINT_TIME_LV, &GameVarRecord::temp_upgrade_price_4,
     &UpgradePop::GetDawii_4, &UpgradePop::upgrade_4_price, &UpgradePop::upgrade_4_price_txt,
     220, 150},
    {&GameVarRecord::ZUR_SPRINT_RATE_LV, &GameVarRecord::temp_upgrade_price_5,
     &UpgradePop::GetDawii_5, &UpgradePop::upgrade_5_price, &UpgradePop::upgrade_5_price_txt,
     100, 100},
};

// No range check: `line` must be 1 to 5.
const Line& lineOf(int line) { return kLines[line - 1]; }
// A reference into GameVar, so incrementing the result raises the saved level itself.
BigAmount& levelOf(int line) { return GameVar.*lineOf(line).level; }

// The divisions are in floating point, so the gain rises smoothly with the level and has no jumps
// at 25, 50, 75 or 100. Level 100 gives 0.1 + 0.012 + 0.01 + 0.0107 + 0.01, about 0.143.
float speedFormula(float L) {
  return L * 0.001f + L / 25.0f * 0.003f + L / 50.0f * 0.005f + L / 75.0f * 0.008f +
         L / 100.0f * 0.01f;
}

// Plain decimals, never an exponent: the shortest digits that read back as the same value.
template <class T>
std::string decimal(T v) {
  // Large enough for any finite double: the biggest has 309 digits before the point, and the tiny
  // ones need fewer than 400 characters too.
  char buf[400];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

// Three decimal places, a tie going to the even digit, no trailing zeros.
std::string d3(float x) {
  // Scaled and divided as a double so that the result prints with short digits. For example,
  // 0.0625 becomes 62.5, the tie goes to 62, and the text is "0.062".
  return decimal(std::nearbyint(static_cast<double>(x) * 1000.0) / 1000.0);
}

std::string tr(const char* text) { return GameVar.Translate(text); }

}  // namespace

const zb::FieldList& UpgradePop::fields() const {
  static const zb::FieldList list = zb::FieldTable<UpgradePop>()
                                        .addRef("aUIManager", &UpgradePop::aUIManager)
                                        .addRef("aTouchManager", &UpgradePop::aTouchManager)
                                        .addRef("title_txt", &UpgradePop::title_txt)
                                        .addRef("explain_text_txt", &UpgradePop::explain_text_txt)
                                        .addRef("lv_1_txt", &UpgradePop::lv_1_txt)
                                        .addRef("lv_2_txt", &UpgradePop::lv_2_txt)
                                        .addRef("lv_3_txt", &UpgradePop::lv_3_txt)
                                        .addRef("lv_4_txt", &UpgradePop::lv_4_txt)
                                        .addRef("lv_5_txt", &UpgradePop::lv_5_txt)
                                        .addRef("lv_1_1_txt", &UpgradePop::lv_1_1_txt)
                                        .addRef("lv_2_2_txt", &UpgradePop::lv_2_2_txt)
                                        .addRef("lv_3_3_txt", &UpgradePop::lv_3_3_txt)
                                        .addRef("lv_4_4_txt", &UpgradePop::lv_4_4_txt)
                                        .addRef("lv_5_5_txt", &UpgradePop::lv_5_5_txt)
                                        .addRef("upgrade_1_price_txt", &UpgradePop::upgrade_1_price_txt)
                                        .addRef("upgrade_2_price_txt", &UpgradePop::upgrade_2_price_txt)
                                        .addRef("upgrade_3_price_txt", &UpgradePop::upgrade_3_price_txt)
                                        .addRef("upgrade_4_price_txt", &UpgradePop::upgrade_4_price_txt)
                                        .addRef("upgrade_5_price_txt", &UpgradePop::upgrade_5_price_txt)
                                        .add("upgrade_1_price", &UpgradePop::upgrade_1_price)
                                        .add("upgrade_2_price", &UpgradePop::upgrade_2_price)
                                        .add("upgrade_3_price", &UpgradePop::upgrade_3_price)
                                        .add("upgrade_4_price", &UpgradePop::upgrade_4_price)
                                        .add("upgrade_5_price", &UpgradePop::upgrade_5_price)
                                        .add("PRESS", &UpgradePop::PRESS)
                                        .add("float_limit", &UpgradePop::float_limit)
                                        .list();
  return list;
}

const zb::OpList& UpgradePop::ops() const {
  using P = UpgradePop;
  // HoldDown and HoldUp refer to the _system and _gem purchases by these strings, so a renamed
  // entry must be changed in the button methods as well.
  static const zb::OpList list = zb::OpTable<P>()
                                     .add("GetDawii_2", &P::GetDawii_2)
                                     .add("GetDawii_3", &P::GetDawii_3)
                                     .add("GetDawii_4", &P::GetDawii_4)
                                     .add("GetDawii_5", &P::GetDawii_5)
                                     .add("button_1_down", &P::button_1_down)
                                     .add("button_2_down", &P::button_2_down)
                                     .add("button_3_down", &P::button_3_down)
                                     .add("button_4_down", &P::button_4_down)
                                     .add("button_5_down", &P::button_5_down)
                                     .add("button_1_up", &P::button_1_up)
                                     .add("button_2_up", &P::button_2_up)
                                     .add("button_3_up", &P::button_3_up)
                                     .add("button_4_up", &P::button_4_up)
                                     .add("button_5_up", &P::button_5_up)
                                     .add("button_1_gem_down", &P::button_1_gem_down)
                                     .add("button_2_gem_down", &P::button_2_gem_down)
                                     .add("button_3_gem_down", &P::button_3_gem_down)
                                     .add("button_1_gem_up", &P::button_1_gem_up)
                                     .add("button_2_gem_up", &P::button_2_gem_up)
                                     .add("button_3_gem_up", &P::button_3_gem_up)
                                     .add("button_4_gem", &P::button_4_gem)
                                     .add("button_5_gem", &P::button_5_gem)
                                     .add("button_1_system", &P::button_1_system)
                                     .add("button_2_system", &P::button_2_system)
                                     .add("button_3_system", &P::button_3_system)
                                     .add("button_4_system", &P::button_4_system)
                                     .add("button_5_system", &P::button_5_system)
                                     .add("button_1_gem", &P::button_1_gem)
                                     .add("button_2_gem", &P::button_2_gem)
                                     .add("button_3_gem", &P::button_3_gem)
                                     .add("speed_upgrade", &P::speed_upgrade)
                                     .add("speed_upgrade_pyosi", &P::speed_upgrade_pyosi)
                                     .add("hp_upgrade", &P::hp_upgrade)
                                     .add("restore_upgrade", &P::restore_upgrade)
                                     .add("refreshinfo", &P::refreshinfo)
                                     .list();
  return list;
}

// ---------------------------------------------------------------- life cycle

void UpgradePop::Awake() { FindManagers(); }

// The refresh also fills the price fields, so the purchases start from the prices on the labels.
// It runs at each opening because levels and base stats may have changed since the last one.
void UpgradePop::OnEnable() {
  zb::SetLabelText(title_txt, tr("강화하기"));
  refreshinfo();
}

// A hold cut short by closing the popup ends without the release's purchase; its timer would
// otherwise go on buying behind the closed popup.
void UpgradePop::OnDisable() {
  PRESS = false;
  if (corou) StopCoroutine(corou);
  // Emptied so that the next HoldDown does not try to stop a routine that has already ended.
  corou = {};
  // Without a name this cancels all of the component's timers, whichever button was held.
  CancelInvoke();
}

void UpgradePop::FindManagers() {
  zb::Scene& s = scene();
  s.FindByTag(aUIManager, "ui_manager");
  s.FindByTag(aTouchManager, "touch_manager");
}

// ---------------------------------------------------------------- effects

float UpgradePop::speed_upgrade() const { return speedFormula(GameVar.ZUR_SPEED_LV.toFloat()); }

// Looks one level ahead because a purchase raises the level before adding the gain. At level 9 the
// label shows the value for 10, and buying adds exactly that.
float UpgradePop::speed_upgrade_pyosi() const {
  return speedFormula((GameVar.ZUR_SPEED_LV + 1).toFloat());
}

// Level 30 gives 30 / 3 + 1 = 11. The + 1 keeps the gain above zero at the lowest levels.
BigAmount UpgradePop::hp_upgrade() const { return GameVar.ZUR_HP_LV / 3 + 1; }

// Grows more slowly than HP: level 40 gives 40 / 20 + 1 = 3.
BigAmount UpgradePop::restore_upgrade() const { return GameVar.ZUR_RESTORE_LV / 20 + 1; }

void UpgradePop::GrowBase(int line) {
  if (line == 1) GameVar.base_speed += speed_upgrade();
  if (line == 2) GameVar.base_hp += hp_upgrade();
  if (line == 3) GameVar.base_restore += restore_upgrade();
}

// Call it after GrowBase, because the totals are worked out from the base values. Several levels
// can share one call at the end.
void UpgradePop::Recompute(int line) {
  if (line == 1) GameVar.zur_speed_big(BigAmount::fromFloat(GameVar.base_speed));
  if (line == 2) GameVar.calurate_hp_total();
  if (line == 3) GameVar.calurate_restore_total();
}

// ---------------------------------------------------------------- purchases

bool UpgradePop::AtGoldLimit(int line) const {
  // The speed line takes its limit from the field float_limit, which the field table exposes, and
  // not from its table row, where the 0 would mean no limit.
  if (line == 1) return GameVar.ZUR_SPEED_LV >= float_limit;
  const long long limit = lineOf(line).goldLimit;
  return limit > 0 && levelOf(line) >= limit;
}

void UpgradePop::BuyWithGold(int line) {
  FindManagers();
  if (!priced_) refreshinfo();  // never refreshed: the price fields would still read 0
  // Tested before the money, so at the limit the player is told about the limit even when short of
  // gold.
  if (AtGoldLimit(line)) return Refuse("업그레이드 한계");
  const Line& l = lineOf(line);
  // Charges the price of the last refresh, the same one the label shows. It is a copy, so it stays
  // fixed while the level and stats change below.
  const BigAmount paid = this->*l.price;
  if (GameVar.COIN < paid) return Refuse("골드가 부족합니다");
  // PRESS is true during a hold, which keeps the repeated purchases quiet. HoldUp clears it first,
  // so the purchase on release is heard.
  if (!PRESS) PlaySound("wear");
  GameVar.COIN -= paid;
  // Comes before GrowBase and refreshinfo, which both read the new level.
  ++levelOf(line);
  GrowBase(line);
  Recompute(line);
  // The next price builds on this one. If 100 was paid and the step at the new level is 7,
  // refreshinfo sets the price to 107.
  GameVar.*l.memory = paid;
  // Only the HP and recovery lines change what the touch manager is asked to update here.
  if ((line == 2 || line == 3) && aTouchManager) aTouchManager->SetUpgrade_HP_amount();
  if (aUIManager) aUIManager->SetCoin();
  refreshinfo();
}

void UpgradePop::BuyWithRubies(int line) {
  FindManagers();
  if (!priced_) refreshinfo();
  // The gold limits are not consulted on this path; the ruby count is the one condition.
  if (GameVar.GEM < kRubyPrice) return Refuse("루비가 부족합니다");
  if (!PRESS) PlaySound("wear");
  GameVar.GEM -= kRubyPrice;
  const Line& l = lineOf(line);
  // Moves the price on as three gold purchases would. From a price of 100 with steps 7, 8 and 9,
  // the memory goes 100, 107, 115 and the price 107, 115, 124. The closing refresh gets the same
  // 124 from 115 + 9.
  for (int i = 0; i < kRubyLevels; ++i) {
    ++levelOf(line);
    GrowBase(line);
    GameVar.*l.memory = this->*l.price;
    // The step is taken after the level went up, so it belongs to the new level. The next pass
    // then stores this price as its memory.
    this->*l.price = GameVar.*l.memory + l.step();
  }
  // Once after the loop is enough, because the total depends on the final base and not on the
  // levels in between.
  Recompute(line);
  if ((line == 2 || line == 3) && aTouchManager) aTouchManager->SetUpgrade_HP_amount();
  if (aUIManager) aUIManager->SetGem();
  refreshinfo();
}

// Leaves the remembered gold price alone, so the next gold price changes only through the step.
// With a memory of 100 and a step going from 5 to 6, it moves from 105 to 106. No price field is
// read here, so none has to be filled first.
void UpgradePop::BuyLevelWithRubies(int line) {
  FindManagers();
  BigAmount& level = levelOf(line);
  if (level >= lineOf(line).rubyLimit) return Refuse("업그레이드 한계");
  if (GameVar.GEM <= kRubyPrice - 1) return Refuse("루비가 부족합니다");
  if (!PRESS) PlaySound("wear");
  GameVar.GEM -= kRubyPrice;
  ++level;
  if (aUIManager) aUIManager->SetGem();
  // Needed for the gold price as well as the texts, since the step depends on the level just
  // raised.
  refreshinfo();
}

// These wrappers take no arguments because a hold calls its purchase by name alone and has no way
// to pass a line number.
void UpgradePop::button_1_system() { BuyWithGold(1); }
void UpgradePop::button_2_system() { BuyWithGold(2); }
void UpgradePop::button_3_system() { BuyWithGold(3); }
void UpgradePop::button_4_system() { BuyWithGold(4); }
void UpgradePop::button_5_system() { BuyWithGold(5); }
void UpgradePop::button_1_gem() { BuyWithRubies(1); }
void UpgradePop::button_2_gem() { BuyWithRubies(2); }
void UpgradePop::button_3_gem() { BuyWithRubies(3); }
void UpgradePop::button_4_gem() { BuyLevelWithRubies(4); }
void UpgradePop::button_5_gem() { BuyLevelWithRubies(5); }

// ---------------------------------------------------------------- press and hold

void UpgradePop::HoldDown(std::string_view purchase) {
  // Set before the routine starts, so the purchases it makes already count as part of a hold.
  PRESS = true;
  if (corou) StopCoroutine(corou);  // a press without its release: one hold at a time
  // The routine outlives this call, so it gets its own copy of the name and not the caller's view.
  corou = StartCoroutine(HoldRepeat::Repeat(*this, std::string(purchase), PRESS));
}

void UpgradePop::HoldUp(std::string_view purchase) {
  // Cleared before the purchase below, so that one plays its sound.
  PRESS = false;
  // Buys on release regardless of how long the press was, which is what makes a short tap buy
  // once.
  call(purchase);
  if (corou) StopCoroutine(corou);
  corou = {};
  // Cancels timers for this purchase only; OnDisable is the one that clears them all.
  CancelInvoke(purchase);
}

// The down and up methods of a button must pass the same purchase name, or the release would buy
// on another line and leave the held purchase's timers uncancelled.
void UpgradePop::button_1_down() { HoldDown("button_1_system"); }
void UpgradePop::button_2_down() { HoldDown("button_2_system"); }
void UpgradePop::button_3_down() { HoldDown("button_3_system"); }
void UpgradePop::button_4_down() { HoldDown("button_4_system"); }
void UpgradePop::button_5_down() { HoldDown("button_5_system"); }
void UpgradePop::button_1_up() { HoldUp("button_1_system"); }
void UpgradePop::button_2_up() { HoldUp("button_2_system"); }
void UpgradePop::button_3_up() { HoldUp("button_3_system"); }
void UpgradePop::button_4_up() { HoldUp("button_4_system"); }
void UpgradePop::button_5_up() { HoldUp("button_5_system"); }
void UpgradePop::button_1_gem_down() { HoldDown("button_1_gem"); }
void UpgradePop::button_2_gem_down() { HoldDown("button_2_gem"); }
void UpgradePop::button_3_gem_down() { HoldDown("button_3_gem"); }
void UpgradePop::button_1_gem_up() { HoldUp("button_1_gem"); }
void UpgradePop::button_2_gem_up() { HoldUp("button_2_gem"); }
void UpgradePop::button_3_gem_up() { HoldUp("button_3_gem"); }

// ---------------------------------------------------------------- texts

void UpgradePop::refreshinfo() {
  const GameVarRecord& g = GameVar;
  // The number of levels is written out in the sentence, so a change to kRubyLevels must be made
  // here and in the translations too.
  zb::SetLabelText(explain_text_txt, tr("'루비'로 강화하면, 3레벨씩 올라갑니다"));
  zb::SetLabelText(lv_1_txt, tr("스피드") + " Lv." + g.ZUR_SPEED_LV.toString());
  // Three rows in one label: the gain of the next level, the base distance and the foot speed,
  // with the decimals cut to three places by d3.
  zb::SetLabelText(lv_1_1_txt, "+" + d3(speed_upgrade_pyosi()) + tr("증가") + "\n" + tr("거리") + ":" +
                        d3(g.base_speed) + "m" + "\n" + tr("발스피드") + ": " +
                        d3(g.run_ani_speed(4)));
  zb::SetLabelText(lv_2_txt, tr("체력") + " Lv." + g.ZUR_HP_LV.toString());
  zb::SetLabelText(lv_2_2_txt, "+" + hp_upgrade().toString() + tr("증가") + "\n" + g.base_hp.toString());
  zb::SetLabelText(lv_3_txt, tr("회복력") + " Lv." + g.ZUR_RESTORE_LV.toString());
  zb::SetLabelText(lv_3_3_txt,
        "+" + restore_upgrade().toString() + tr("증가") + "\n" + g.base_restore.toString());
  zb::SetLabelText(lv_4_txt, tr("스프린트 지속시간") + " Lv." + g.ZUR_SPRINT_TIME_LV.toString());
  zb::SetLabelText(lv_4_4_txt, decimal(g.get_sprint_time()) + tr("초"));
  zb::SetLabelText(lv_5_txt, tr("스프린트 확률") + " Lv." + g.ZUR_SPRINT_RATE_LV.toString());
  // The chance is kept in tenths of a percent with a start of 10: level 0 shows 1%, level 25 shows
  // 3.5%, and the limit of 100 shows 11%.
  zb::SetLabelText(lv_5_5_txt, decimal((g.ZUR_SPRINT_RATE_LV + 10).toFloat() / 10.0f) + "%");
  for (int line = 1; line <= 5; ++line) {
    const Line& l = lineOf(line);
    // Worked out afresh from the memory and the current level, never added to the old price, so
    // refreshing twice gives the same result.
    this->*l.price = g.*l.memory + l.step();
    zb::SetLabelText(this->*l.priceTxt, g.GetGoldText(this->*l.price));
  }
  // Set once all five prices are filled; from then on the purchases trust the fields without
  // another refresh.
  priced_ = true;
}

// ---------------------------------------------------------------- messages and sounds

void UpgradePop::Refuse(const char* text) {
  // Only shows the text, so callers return straight after it, before anything has been charged.
  if (aUIManager) aUIManager->ShowMessage(2, tr(text));
}

void UpgradePop::PlaySound(const char* name) { SoundManager::Play(scene(), name); }

ZB_REGISTER_COMPONENT(UpgradePop);
