/*
 * Pays attendance rubies in two halves: a coroutine that learns the day and sets AVAIL, and a
 * click handler that relies on AVAIL and datenum alone. Progress is kept in GameVar as the day
 * number of the last claim and the count of days claimed, so this component holds only the outcome
 * of the current check. The check marks and the glow are derived from that same state.
 */
#include "progress/DayCheck.h"

#include <cmath>
#include <iostream>

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/WebTime.h"
#include "shell/CtrAddFunction.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(DayCheck);

namespace {

// Member pointers let the code reach the separately named labels by number; day d sits at index d
// - 1, so the order here matters.
constexpr std::array<zb::Label* DayCheck::*, DayCheck::kDays> kDayTexts = {
    &DayCheck::day_1_txt,  &DayCheck::day_2_txt,  &DayCheck::day_3_txt,  &DayCheck::day_4_txt,
    &DayCheck::day_5_txt,  &DayCheck::day_6_txt,  &DayCheck::day_7_txt,  &DayCheck::day_8_txt,
    &DayCheck::day_9_txt,  &DayCheck::day_10_txt, &DayCheck::day_11_txt, &DayCheck::day_12_txt,
    &DayCheck::day_13_txt, &DayCheck::day_14_txt, &DayCheck::day_15_txt};

// Index 0 is day 1; the full calendar pays 2550 rubies.
constexpr std::array<int, DayCheck::kDays> kRubies = {100, 100, 100, 150, 150, 150, 200, 200,
                                                      200, 250, 150, 150, 200, 200, 250};

constexpr float kLoadingSpin = -240;  // degrees a second, clockwise

}  // namespace

// Shifts the day to a zero-based index, so day 4 reads kRubies[3] and gives 150. A day outside the
// calendar is worth 0 rather than reading past the array.
int DayCheck::RubiesOf(int s) { return s >= 1 && s <= kDays ? kRubies[s - 1] : 0; }

const zb::FieldList& DayCheck::fields() const {
  static const zb::FieldList list = [] {
    zb::FieldTable<DayCheck> t;
    t.add("url", &DayCheck::url)
        .add("datenum", &DayCheck::datenum)
        .add("AVAIL", &DayCheck::AVAIL)
        .add("INTERNET_LOADING", &DayCheck::INTERNET_LOADING)
        .addRef("aUIManager", &DayCheck::aUIManager)
        .addRef("title_txt", &DayCheck::title_txt);
    for (int d = 1; d <= kDays; ++d)
      t.addRef("day_" + std::to_string(d) + "_txt", kDayTexts[d - 1]);
    t.addRef("glow_obj", &DayCheck::glow_obj).addRef("loading_obj", &DayCheck::loading_obj);
    return t.list();
  }();
  return list;
}

const zb::OpList& DayCheck::ops() const {
  static const zb::OpList list = zb::OpTable<DayCheck>()
                                     .add("GetBosang", &DayCheck::GetBosang)
                                     .add("SetCheck", &DayCheck::SetCheck)
                                     .list();
  return list;
}

void DayCheck::Awake() {
  scene().FindByTag(aUIManager, "ui_manager");
  if (url.empty()) url = zb::timeServiceUrl();
}

// AVAIL is cleared before the check starts, so an answer from an earlier opening cannot permit a
// claim. INTERNET_LOADING needs clearing too, because a stopped routine never reaches the lines
// that reset it.
void DayCheck::OnEnable() {
  AVAIL = false;
  if (title_txt) title_txt->text = GameVar.Translate("출석보상");
  for (int d = 1; d <= kDays; ++d)
    if (zb::Label* label = this->*kDayTexts[d - 1])
      label->text = GameVar.Translate(std::to_string(d) + "일");
  // A check cut off by a closing starts over.
  INTERNET_LOADING = false;
  StartCoroutine(WebChk());
  SetCheck();
}

void DayCheck::ShowLoading(bool on) {
  auto* sign = loading_obj ? loading_obj->GetComponent<CtrAddFunction>() : nullptr;
  if (!sign) return;
  if (on)
    sign->Show();
  else
    sign->Hide();
}

zb::Routine DayCheck::WebChk() {
  INTERNET_LOADING = true;
  ShowLoading(true);
  // Lives in this routine: stopping the routine drops the request.
  zb::WebTime request;
  // The return value is not needed: a request that could not be sent is in the Failed state and
  // ends in the error branch below.
  request.Start(url);
  while (request.Poll() == zb::WebTime::State::Running) co_await zb::NextFrame();
  if (request.state() == zb::WebTime::State::Failed) {
    std::cerr << "zurbike: attendance: " << request.error() << "\n";
    AVAIL = false;
  } else if (auto day = request.dateNumber()) {
    datenum = *day;
    // Numbers of the form yyyyMMdd compare in calendar order, 20240131 being less than 20240201.
    // An equal day means today's claim is already spent, and AVAIL then keeps the false that
    // OnEnable gave it.
    if (datenum > GameVar.CHECK_BOSANG_GET_DAY) AVAIL = true;
  } else {
    // Any status counts, but only one readable Date header tells the day.
    std::cerr << "zurbike: attendance: the answer (status " << request.status()
              << ") has no readable Date header\n";
    AVAIL = false;
  }
  INTERNET_LOADING = false;
  ShowLoading(false);
}

void DayCheck::SetCheck() {
  for (int k = 1; k <= kDays; ++k)
    if (zb::SceneObject* mark = gameObject().Find("check_" + std::to_string(k)))
      mark->SetActive(GameVar.CHECK_BOSANG_GET_INDEX >= k);
}

void DayCheck::Say(int kind, const std::string& text) {
  if (aUIManager) aUIManager->ShowMessage(kind, text);
}

// The checks run from the most temporary to the most specific: a running request is reported for
// any button, a wrong day is ignored silently, and only the right day is told to wait. With 4 days
// claimed, only s = 5 gets through.
void DayCheck::GetBosang(int s) {
  if (INTERNET_LOADING) {
    Say(2, GameVar.Translate("로딩중입니다"));
    return;
  }
  // Only the next day answers; past the fifteenth there is no next day.
  if (s != GameVar.CHECK_BOSANG_GET_INDEX + 1 || s < 1 || s > kDays) return;
  if (!AVAIL) {
    Say(2, GameVar.Translate("하루가 지난후에 수령가능합니다"));
    return;
  }
  GameVar.CHECK_BOSANG_GET_DAY = datenum;
  GameVar.CHECK_BOSANG_GET_INDEX += 1;
  SetCheck();
  // The claim day has just been set to datenum, so this turns false and a second press has to wait
  // for a check that finds a later day.
  AVAIL = GameVar.CHECK_BOSANG_GET_DAY < datenum;
  const int rubies = RubiesOf(s);
  GameVar.AddGem(rubies);
  if (aUIManager) {
    aUIManager->SetGem();
    aUIManager->RubyBurst();
  }
  Say(1, GameVar.Translate("루비 ") + "+" + std::to_string(rubies));
}

void DayCheck::LateUpdate() {
  // Unscaled time keeps the sign turning at the same pace when game time is slowed or stopped. At
  // 240 degrees a second a full turn takes 1.5 seconds.
  if (loading_obj && loading_obj->activeSelf())
    loading_obj->transform().localRotation += kLoadingSpin * scene().time().unscaledDeltaTime;
  if (!glow_obj) return;
  // After the last claim next is 16, no cell is looked up and the glow stays off.
  const int next = GameVar.CHECK_BOSANG_GET_INDEX + 1;
  zb::SceneObject* cell = next <= kDays ? gameObject().Find("day_" + std::to_string(next)) : nullptr;
  const bool glowing = AVAIL && !INTERNET_LOADING && cell;
  glow_obj->SetActive(glowing);
  if (glowing) {
    glow_obj->transform().localPosition = cell->transform().localPosition;
    // A slow pulse, so the claimable day draws the eye.
    const float pulse = 1.0f + 0.06f * std::sin(static_cast<float>(scene().time().unscaledTime) * 4);
    // The sine moves the scale between 0.94 and 1.06, one pulse taking about 1.6 seconds.
    glow_obj->transform().localScale = {pulse, pulse};
  }
}
