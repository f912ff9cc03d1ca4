#include "run/TouchManager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ObjectRef.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/Deokki.h"
#include "run/GameManager.h"
#include "run/GiftTimer.h"
#include "run/Rotate.h"
#include "run/SceneSearch.h"
#include "run/ZoomCam_1.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/NumberText.h"

ZB_REGISTER_COMPONENT(TouchManager);

namespace {

bool isChallengePlace(const std::string& place) {
  return place == "speed" || place == "power" || place == "race" || place == "pvp";
}

void show(zb::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
bool hidden(const zb::SceneObject* o) { return o && !o->activeSelf(); }

// The pieces the controller talks to, by object name: on the hero figure first, else anywhere in
// the scene. A scene file may set a field itself; a piece that is missing stays null.
struct DefaultRef {
  const char* field;
  const char* object;
  bool onHero;
};
const DefaultRef kDefaultRefs[] = {
    {"RunAnim", nullptr, true},  // the hero's own animator
    {"aRightTire", "right_tire", true},
    {"aLeftTire", "left_tire", true},
    {"SprintEfec", "SprintEfec", true},
    {"Pababak", "Pababak", true},
    {"Dust_Me", "Dust_Me", true},
    {"Dust", "Dust", true},
    {"ChoSpeed", "ChoSpeed", true},
    {"BycycleSound", "BycycleSound", true},
    {"MainCamera", "MainCamera", false},
    {"aZoomCam_1", "ZoomCam_1", false},
    {"aZoomCam_2", "ZoomCam_2", false},
    {"aZoomCam_3", "ZoomCam_3", false},
    {"Sprint_BG", "Sprint_BG", false},
    {"Rocket", "Rocket", false},
    {"Wang_Shake_Ani", "Wang", false},
    {"bg_madang_audio", "bg_madang", false},
    {"aGiftTimer", "GiftTimer", false},
    {"hp_energy_txt", "hp_energy_txt", false},
    {"health_cooldownImg", "health_cooldownImg", false},
    {"exp_gage_txt", "exp_gage_txt", false},
    {"exp_amount_img", "exp_amount_img", false},
    {"exp_txt", "exp_txt", false},
    {"earn_txt", "earn_txt", false},
    {"distance_gage_txt", "distance_gage_txt", false},
    {"Bolloc", "distance_gage_txt", false},
    {"GoldFeverEffect", "GoldFeverEffect", false},
    {"BupumPop", "BupumPop", false},
};

template <class T>
T* componentOnTag(zb::Scene& scene, const char* tag) {
  zb::SceneObject* o = scene.FindWithTag(tag);
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

const zb::FieldList& TouchManager::fields() const {
  static const zb::FieldList list = zb::FieldTable<TouchManager>()
      .add("INC", &TouchManager::INC)
      .add("STOP", &TouchManager::STOP)
      .add("FIRST_TAP", &TouchManager::FIRST_TAP)
      .add("SPRINT_TIME", &TouchManager::SPRINT_TIME)
      .add("fast_touch_num", &TouchManager::fast_touch_num)
      .add("sprint_touch_num", &TouchManager::sprint_touch_num)
      .addRef("aUIManager", &TouchManager::aUIManager)
      .addRef("aGameManager", &TouchManager::aGameManager)
      .addRef("aBupumManager", &TouchManager::aBupumManager)
      .addRef("aDeokki", &TouchManager::aDeokki)
      .addRef("MainCamera", &TouchManager::MainCamera)
      .addRef("RunAnim", &TouchManager::RunAnim)
      .addRef("aRightTire", &TouchManager::aRightTire)
      .addRef("aLeftTire", &TouchManager::aLeftTire)
      .addRef("aZoomCam_1", &TouchManager::aZoomCam_1)
      .addRef("aZoomCam_2", &TouchManager::aZoomCam_2)
      .addRef("aZoomCam_3", &TouchManager::aZoomCam_3)
      .addRef("aGiftTimer", &TouchManager::aGiftTimer)
      .addRef("hp_energy_txt", &TouchManager::hp_energy_txt)
      .addRef("health_cooldownImg", &TouchManager::health_cooldownImg)
      .addRef("exp_gage_txt", &TouchManager::exp_gage_txt)
      .addRef("exp_amount_img", &TouchManager::exp_amount_img)
      .addRef("exp_txt", &TouchManager::exp_txt)
      .addRef("earn_txt", &TouchManager::earn_txt)
      .addRef("EarnBolloc_1", &TouchManager::EarnBolloc_1)
      .addRef("EarnBolloc_2", &TouchManager::EarnBolloc_2)
      .addRef("distance_gage_txt", &TouchManager::distance_gage_txt)
      .addRef("Bolloc", &TouchManager::Bolloc)
      .addRef("Wang_Shake_Ani", &TouchManager::Wang_Shake_Ani)
      .addRef("SprintEfec", &TouchManager::SprintEfec)
      .addRef("Sprint_BG", &TouchManager::Sprint_BG)
      .addRef("GoldFeverEffect", &TouchManager::GoldFeverEffect)
      .addRef("Pababak", &TouchManager::Pababak)
      .addRef("Dust_Me", &TouchManager::Dust_Me)
      .addRef("Dust", &TouchManager::Dust)
      .addRef("ChoSpeed", &TouchManager::ChoSpeed)
      .addRef("Rocket", &TouchManager::Rocket)
      .addRef("BycycleSound", &TouchManager::BycycleSound)
      .addRef("BupumPop", &TouchManager::BupumPop)
      .addRef("bg_madang_audio", &TouchManager::bg_madang_audio)
      .list();
  return list;
}

const zb::OpList& TouchManager::ops() const {
  static const zb::OpList list = zb::OpTable<TouchManager>()
      .add("HardTouch", &TouchManager::HardTouch)
      .add("TapCheck", &TouchManager::TapCheck)
      .add("SetSpeed_ani_tire", &TouchManager::SetSpeed_ani_tire)
      .add("grow_distance", &TouchManager::grow_distance)
      .add("checkDistance", &TouchManager::checkDistance)
      .add("EarnJehwa", &TouchManager::EarnJehwa)
      .add("CheckIsReward", &TouchManager::CheckIsReward)
      .add("EarnJehwa_Reward", &TouchManager::EarnJehwa_Reward)
      .add("EarnJehwa_Coin", &TouchManager::EarnJehwa_Coin)
      .add("somo_hp", &TouchManager::somo_hp)
      .add("GetHP_somo_amount", &TouchManager::GetHP_somo_amount)
      .add("GetBupumGamso", &TouchManager::GetBupumGamso)
      .add("StartInvokeHealthPlus", &TouchManager::StartInvokeHealthPlus)
      .add("IncreaseHealth", &TouchManager::IncreaseHealth)
      .add("CancelInvokeHealthPlus", &TouchManager::CancelInvokeHealthPlus)
      .add("SetUpgrade_HP_amount", &TouchManager::SetUpgrade_HP_amount)
      .add("hpFraction", &TouchManager::hpFraction)
      .add("set_info_exp_gage", &TouchManager::set_info_exp_gage)
      .add("set_info_ditance_gage", &TouchManager::set_info_ditance_gage)
      .add("ReadyMan", &TouchManager::ReadyMan)
      .add("GoMan", &TouchManager::GoMan)
      .add("SadMan", &TouchManager::SadMan)
      .add("Sad_Idle", &TouchManager::Sad_Idle)
      .add("WinMan", &TouchManager::WinMan)
      .add("Win_Idle", &TouchManager::Win_Idle)
      .add("OnBycycleSound", &TouchManager::OnBycycleSound)
      .add("OffBycycleSound", &TouchManager::OffBycycleSound)
      .add("hide", &TouchManager::hide)
      .add("hide_coin", &TouchManager::hide_coin)
      .add("isSprint", &TouchManager::isSprint)
      .add("isStop", &TouchManager::isStop)
      .add("sprint_time", &TouchManager::sprint_time)
      .add("force_stop_sprint", &TouchManager::force_stop_sprint)
      .add("Decrease", &TouchManager::StartDecrease)
      .add("Auto_Logic", &TouchManager::Auto_Logic)
      .add("Stop_Auto_Logic", &TouchManager::Stop_Auto_Logic)
      .add("TiredTime", &TouchManager::TiredTime)
      .add("Show_GoldFeverEffect", &TouchManager::Show_GoldFeverEffect)
      .add("TekbeCheck", &TouchManager::TekbeCheck)
      .add("Tekbe_arrive", &TouchManager::Tekbe_arrive)
      .add("GetPart", &TouchManager::GetPart)
      .list();
  return list;
}

float TouchManager::BigRatio(const BigAmount& numerator, const BigAmount& denominator) {
  if (denominator.isZero()) return 0;
  return (numerator * 1000000 / denominator).toFloat() * 0.000001f;
}

// ---------------------------------------------------------------- creation

void TouchManager::Awake() {
  zb::Scene& s = scene();
  if (!aUIManager) aUIManager = componentOnTag<UIManager>(s, "ui_manager");
  if (!aGameManager) aGameManager = componentOnTag<GameManager>(s, "gamemanager");
  if (!aBupumManager) aBupumManager = s.FindWithTag("bupum_manager");
  if (!aDeokki) aDeokki = componentOnTag<Deokki>(s, "deokki");
  zb::SceneObject* hero = aDeokki ? &aDeokki->gameObject() : nullptr;
  for (const DefaultRef& d : kDefaultRefs) {
    const zb::FieldInfo* f = zb::findField(fields(), d.field);
    if (!f || f->target(this, 0)) continue;
    zb::SceneObject* o = nullptr;
    if (d.onHero && hero) o = d.object ? ride::findNamed(*hero, d.object) : hero;
    if (!o && !d.onHero) o = ride::findNamed(s, d.object);
    if (o) f->retarget(this, 0, o);  // false when it lacks the wanted component: stays null
  }
  if (!EarnBolloc_1 && exp_txt) EarnBolloc_1 = exp_txt->gameObject().GetComponent<zb::Animator>();
  if (!EarnBolloc_2 && earn_txt) EarnBolloc_2 = earn_txt->gameObject().GetComponent<zb::Animator>();
  if (RunAnim) RunAnim->SetBool("idle", true);

  GameVar.zur_speed_big(BigAmount::fromFloat(GameVar.base_speed));
  GameVar.calurate_hp_total();
  GameVar.calurate_restore_total();
  GameVar.calurate_earn_exp_total();
  GameVar.calurate_earn_gold_total();
  SetUpgrade_HP_amount();
  set_info_exp_gage();
  set_info_ditance_gage();
  TekbeCheck();
}

// ---------------------------------------------------------------- frame input

void TouchManager::Update() {
  const zb::Input& in = scene().input();
  for (const zb::Touch& t : in.touches()) {
    if (t.phase != zb::TouchPhase::Began) continue;
    zb::SceneObject* hit = scene().Raycast(in.pointerPosition());
    if (hit && hit->tag == "UI") return;  // the tap belongs to a button
    if (!GameVar.GAME_FIRST_NOTICE) {
      if (aUIManager) aUIManager->Start_Talk_Next();
      return;
    }
    if (GameVar.AUTO) return;
    HardTouch();
  }
}

void TouchManager::HardTouch() {
  if (GameVar.TOUCH_STOP || GameVar.TIRED_ING) return;
  if (!IsInvoking("TapCheck")) {
    FIRST_TAP = true;
    InvokeRepeating("TapCheck", 0.1, 0.5);
  }
  if (GameVar.GOLD_FEVER_TIME)
    EarnJehwa_Coin();
  else if (aGiftTimer)
    aGiftTimer->CreaseUP();
  STOP = false;
  ++INC;
  somo_hp();
  StartInvokeHealthPlus();
}

// ---------------------------------------------------------------- tap check

bool TouchManager::TrySprintRoll() {
  const int r = GameVar.place == "power" ? 100000 : zb::rng().range(0, 1100);
  const long long s = GameVar.ZUR_SPRINT_RATE_LV.toInt();
  if (r > s + 10) return false;
  SPRINT_TIME = true;
  INC = sprint_touch_num;
  show(SprintEfec, true);
  show(Sprint_BG, true);
  if (!IsInvoking("sprint_time")) {
    const BigAmount& lv = GameVar.ZUR_SPEED_LV;
    const double p = lv < 171 ? 0.05 : (lv < 458 ? 0.02 : 0.01);
    InvokeRepeating("grow_distance", p, p);
    Invoke("sprint_time", GameVar.get_sprint_time());
  }
  return true;
}

void TouchManager::TapCheck() {
  const BigAmount& total = GameVar.zur_speed_big_total;
  if (FIRST_TAP) {
    FIRST_TAP = false;
    if (INC >= fast_touch_num) INC = fast_touch_num - 1;
  } else if (SPRINT_TIME) {
    INC = sprint_touch_num;
  } else if (INC >= 4) {
    TrySprintRoll();
  }

  if (INC <= 0) {
    SetCameraLevel(1, false);
    if (!STOP) {
      HideSpeedEffects();
      STOP = true;
      if (RunAnim) {
        RunAnim->SetBool("Sprint_New", false);
        RunAnim->speed = 0.2f;
      }
      SetTires(200);
      INC = 0;
      StartDecrease();
      if (Wang_Shake_Ani && Wang_Shake_Ani->currentClip() == "wang_shake")
        Wang_Shake_Ani->Play(Wang_Shake_Ani->defaultClip);
    }
  } else if (INC < fast_touch_num) {
    SetCameraLevel(2, true);
    if (GameVar.SPRINT) {
      GameVar.SPRINT = false;
      if (RunAnim) RunAnim->SetBool("Sprint_New", false);
    } else if (RunAnim) {
      RunAnim->SetBool("idle", false);
    }
    HideSpeedEffects();
    SetSpeed_ani_tire();
    INC = 0;
  } else if (INC < sprint_touch_num) {
    GameVar.SPRINT = false;
    ShowSpeedEffects();
    GameVar.sp_lv = 4;
    if (RunAnim) RunAnim->SetBool("Sprint_New", false);
    SetSpeed_ani_tire();
    if (total >= 55 && Wang_Shake_Ani && Wang_Shake_Ani->currentClip() != "wang_shake") {
      Wang_Shake_Ani->speed = 1.5f;
      Wang_Shake_Ani->Play("wang_shake");
    }
    INC = 0;
  } else {
    GameVar.sp_lv = 5;
    GameVar.SPRINT = true;
    ShowSpeedEffects();
    if (RunAnim) RunAnim->SetBool("Sprint_New", true);
    SetSpeed_ani_tire();
    INC = 0;
    OnBycycleSound();
  }
  if (aGameManager) aGameManager->ChangeSpeed();
}

void TouchManager::SetCameraLevel(int level, bool tired) {
  const std::string& place = GameVar.place;
  if (place == "speed") {
    if (aZoomCam_1) aZoomCam_1->SetLevel(level);
  } else if (place == "power") {
    if (aZoomCam_2) aZoomCam_2->SetLevel(level);
    if (aDeokki) aDeokki->SetTired(tired);
  } else if (place == "race" || place == "pvp") {
    if (aZoomCam_3) aZoomCam_3->SetLevel(level);
  }
}

void TouchManager::ShowSpeedEffects() {
  const std::string& place = GameVar.place;
  const BigAmount& total = GameVar.zur_speed_big_total;
  if (isChallengePlace(place)) {
    if (total >= 25 && hidden(Pababak)) show(Pababak, true);
    if (total >= 1000 && hidden(Dust_Me)) show(Dust_Me, true);
  }
  if (place == "power" && GameVar.get_Gamso_Amount_Power() > 0 && hidden(Dust)) show(Dust, true);
  if (total >= 100000) {
    if (hidden(ChoSpeed)) {
      show(ChoSpeed, true);
      PlaySound("cho_speed");
    }
    if (hidden(Rocket) && GameVar.bupum_index > 24) show(Rocket, true);
  }
}

void TouchManager::HideSpeedEffects() {
  const std::string& place = GameVar.place;
  if (isChallengePlace(place)) {
    show(Pababak, false);
    show(Dust_Me, false);
  }
  if (place == "power") show(Dust, false);
  show(ChoSpeed, false);
  show(Rocket, false);
  GameVar.sp_lv = 2;
  GameVar.SPRINT = false;
}

void TouchManager::SetTires(float speed) {
  if (aRightTire) aRightTire->SetSpeed(speed);
  if (aLeftTire) aLeftTire->SetSpeed(speed);
}

void TouchManager::SetSpeed_ani_tire() {
  const int lv = GameVar.sp_lv;
  if (RunAnim) RunAnim->speed = GameVar.run_ani_speed(lv);
  const float lim = static_cast<float>(GameVar.limit);
  const bool capped = GameVar.ZUR_SPEED_LV >= GameVar.limit;
  const float l = capped ? lim : GameVar.ZUR_SPEED_LV.toFloat();
  if (lv >= 0 && lv <= 2)
    SetTires(l * 1.5f + 300);
  else if (lv == 4)
    SetTires(l * 1.5f + 700);
  else if (lv == 5)
    SetTires(capped ? lim * 3.5f + 1500 : l * 1.5f + 1500);
}

zb::Routine TouchManager::Decrease() {
  OffBycycleSound();
  const std::string& place = GameVar.place;
  if ((place == "speed" || place == "race") && GameVar.zur_speed_big_total >= 55)
    PlaySound("screech");
  co_await zb::Wait(0.01);
  if (!STOP) co_return;  // a tap came in between: still riding
  GameVar.sp_lv = 0;
  if (RunAnim) {
    RunAnim->speed = 1;
    RunAnim->SetBool("idle", true);
  }
  SetTires(0);
  if (aGameManager) aGameManager->ChangeSpeed();
  CancelInvoke("TapCheck");
}

// ---------------------------------------------------------------- distance and payouts

void TouchManager::grow_distance() {
  const std::string& place = GameVar.place;
  if (place == "madang")
    checkDistance();
  else if (!aUIManager)
    return;
  else if (place == "speed")
    aUIManager->Speed_checkDistance();
  else if (place == "power")
    aUIManager->Power_checkDistance();
  else if (place == "race")
    aUIManager->Race_checkDistance();
  else if (place == "pvp")
    aUIManager->pvp_checkDistance();
}

namespace {
// The current checkpoint's lap length; false when the index is off the table (a damaged save).
bool lapLength(BigAmount& out) {
  const int i = GameVar.checklimit_index;
  if (i < 0 || i >= static_cast<int>(GameVar.checklimit_distance.size())) return false;
  return BigAmount::tryParse(GameVar.checklimit_distance[i], out);
}
}  // namespace

void TouchManager::checkDistance() {
  if (GameVar.GOLD_FEVER_TIME || STOP) return;
  GameVar.zur_speed_gage_amount += GameVar.zur_speed_big_total;
  BigAmount lap;
  if (lapLength(lap) && GameVar.zur_speed_gage_amount >= lap) {
    GameVar.zur_speed_gage_amount = 0;  // the excess is dropped
    if (Bolloc) Bolloc->Play("stand_size");
    EarnJehwa();
  }
  set_info_ditance_gage();
}

void TouchManager::PopText(zb::Label* label, zb::Animator* bump, const std::string& text) {
  if (label) {
    label->SetText(text);
    label->gameObject().SetActive(true);
  }
  if (bump) bump->Play("stand_size");
}

void TouchManager::Payout(float exp, const BigAmount& gold, bool coinSound) {
  if (coinSound) PlaySound("coin");
  GameVar.zur_exper += exp;
  PopText(exp_txt, EarnBolloc_1, "+" + zb::ShortDecimal(exp));
  const float ball = GameVar.Get_Exp_Ball();
  if (GameVar.zur_exper >= ball) {
    GameVar.zur_exper = 0;  // at most one level per payout
    if (exp_amount_img) exp_amount_img->SetFill(0);
    GameVar.ZUR_EXP_LV += 1;
    set_info_exp_gage();
  } else if (exp_amount_img) {
    exp_amount_img->SetFill(GameVar.zur_exper / ball);
  }
  GameVar.COIN += gold;
  PopText(earn_txt, EarnBolloc_2, "+" + GameVar.GetGoldText(gold));
  if (aUIManager) aUIManager->SetCoin();
  if (!IsInvoking("hide")) Invoke("hide", 1);
}

void TouchManager::EarnJehwa() {
  Payout(GameVar.total_earn_exp, GameVar.total_earn_gold, !GameVar.SPRINT);
}

void TouchManager::CheckIsReward() { StartCoroutine(RewardRoutine()); }

zb::Routine TouchManager::RewardRoutine() {
  co_await zb::Wait(0.7);
  if (GameVar.temp_reward_exp != 0 || !GameVar.temp_reward_coin.isZero()) EarnJehwa_Reward();
}

void TouchManager::EarnJehwa_Reward() {
  Payout(GameVar.temp_reward_exp, GameVar.temp_reward_coin, true);
}

void TouchManager::EarnJehwa_Coin() {
  PlaySound("coin");
  GameVar.COIN += GameVar.total_earn_gold;
  PopText(earn_txt, EarnBolloc_2, "+" + GameVar.GetGoldText(GameVar.total_earn_gold));
  if (aUIManager) aUIManager->SetCoin();
  if (!IsInvoking("hide_coin")) Invoke("hide_coin", 1);
}

// ---------------------------------------------------------------- HP

float TouchManager::hpFraction() const { return hp_fill_; }

// The gauge follows the amounts themselves: steps of cost/total rounded to six decimals vanish on
// a large HP total, which left the gauge full while HP drained (recovery never started) or below
// full while HP grew past the total (recovery never stopped).
void TouchManager::SyncFill() { SetFill(BigRatio(GameVar.current_hp, GameVar.total_hp)); }

void TouchManager::SetFill(float f) {
  hp_fill_ = f < 0 ? 0 : (f > 1 ? 1 : f);
  if (health_cooldownImg) health_cooldownImg->SetFill(hp_fill_);
}

int TouchManager::GetBupumGamso() const {
  BigAmount sum = 0;
  const int n = GameVar.bupum_index;
  // Sum of i over [a, b] in closed form, so a damaged count cannot stall the frame.
  auto span = [](long long a, long long b) {
    if (b < a) return BigAmount(0);
    return BigAmount(a + b) * BigAmount(b - a + 1) / 2;
  };
  sum += span(1, std::min(n, 9)) * 200;
  sum += span(10, std::min(n, 19)) * 400;
  sum += span(20, n) * 600;
  for (int k = 1; k <= 29; ++k) sum += BigAmount(10 * k) * GameVar.bupum_level[k];
  return sum.toInt();
}

BigAmount TouchManager::GetHP_somo_amount() const {
  const BigAmount& l = GameVar.ZUR_SPEED_LV;
  return BigAmount(1) + l / 3 + l / 5 + l / 7 + l / 9 + l / 11 + l / 13 + GetBupumGamso();
}

void TouchManager::SetHpText() {
  // The money text of 0 is empty; a tired hero's gauge must still read "0/...".
  auto amount = [](const BigAmount& a) {
    return a.isZero() ? a.toString() : GameVar.GetGoldText(a);
  };
  if (hp_energy_txt)
    hp_energy_txt->SetText(amount(GameVar.current_hp) + "/" + amount(GameVar.total_hp));
}

void TouchManager::somo_hp() {
  GameVar.current_hp -= GetHP_somo_amount();
  if (GameVar.current_hp < 0) {  // exactly 0 is still fine
    GameVar.current_hp = 0;
    TiredTime();
  }
  SyncFill();
  SetHpText();
}

void TouchManager::StartInvokeHealthPlus() {
  if (hp_fill_ < 1 && !IsInvoking("IncreaseHealth")) InvokeRepeating("IncreaseHealth", 0.02, 0.02);
}

void TouchManager::IncreaseHealth() {
  if (hp_fill_ >= 1 || GameVar.current_hp >= GameVar.total_hp) {
    SetFill(1);
    GameVar.current_hp = GameVar.total_hp;
    SetHpText();
    CancelInvokeHealthPlus();
    return;
  }
  GameVar.current_hp += GameVar.total_restore;
  SyncFill();
  SetHpText();
}

void TouchManager::CancelInvokeHealthPlus() { CancelInvoke("IncreaseHealth"); }

void TouchManager::SetUpgrade_HP_amount() {
  // A total that shrank (a boost ended) or a save taken in an overshooting recovery step would
  // otherwise show more HP than the maximum until the next tap.
  if (GameVar.current_hp > GameVar.total_hp) GameVar.current_hp = GameVar.total_hp;
  SyncFill();
  SetHpText();
  StartInvokeHealthPlus();
}

// ---------------------------------------------------------------- gauges

void TouchManager::set_info_exp_gage() {
  if (exp_gage_txt) exp_gage_txt->SetText("Lv." + std::to_string(GameVar.ZUR_EXP_LV));
  const float ball = GameVar.Get_Exp_Ball();
  if (GameVar.zur_exper >= ball) {
    GameVar.zur_exper = 0;
    if (exp_amount_img) exp_amount_img->SetFill(0);
  } else if (exp_amount_img) {
    exp_amount_img->SetFill(GameVar.zur_exper / ball);
  }
}

void TouchManager::set_info_ditance_gage() {
  if (GameVar.place != "madang" || !distance_gage_txt) return;
  BigAmount lap = 0;
  lapLength(lap);
  distance_gage_txt->SetText(GameVar.Get_km(GameVar.zur_speed_gage_amount) + " / " +
                             GameVar.Get_km(lap));
}

// ---------------------------------------------------------------- poses and sounds

void TouchManager::ReadyMan() {
  if (RunAnim) RunAnim->SetBool("ready", true);
}
void TouchManager::GoMan() {
  if (RunAnim) RunAnim->SetBool("ready", false);
}
void TouchManager::SadMan() {
  if (!RunAnim) return;
  RunAnim->speed = 1;
  RunAnim->SetBool("sad", true);
}
void TouchManager::Sad_Idle() {
  if (RunAnim) RunAnim->SetBool("sad", false);
}
void TouchManager::WinMan() {
  if (RunAnim) RunAnim->SetBool("win", true);
}
void TouchManager::Win_Idle() {
  if (RunAnim) RunAnim->SetBool("win", false);
}

void TouchManager::OnBycycleSound() {
  if (!BycycleSound) return;
  BycycleSound->SetActive(true);
  if (auto* src = BycycleSound->GetComponent<zb::AudioSource>()) {
    src->SetPitch(3);
    if (!src->isPlaying()) src->Play();
  }
}

void TouchManager::OffBycycleSound() { show(BycycleSound, false); }

void TouchManager::hide() {
  if (exp_txt) exp_txt->gameObject().SetActive(false);
  if (earn_txt) earn_txt->gameObject().SetActive(false);
}

void TouchManager::hide_coin() {
  if (earn_txt) earn_txt->gameObject().SetActive(false);
}

void TouchManager::PlaySound(const std::string& name) { SoundManager::Play(scene(), name); }

// ---------------------------------------------------------------- sprint, auto, fatigue, fever

void TouchManager::sprint_time() {
  CancelInvoke("grow_distance");
  show(SprintEfec, false);
  show(Sprint_BG, false);
  SPRINT_TIME = false;
  OffBycycleSound();
  CancelInvoke("sprint_time");
}

void TouchManager::force_stop_sprint() { sprint_time(); }

void TouchManager::Auto_Logic() {
  if (IsInvoking("HardTouch")) return;
  GameVar.AUTO = true;
  InvokeRepeating("HardTouch", 0.15, 0.15);
}

void TouchManager::Stop_Auto_Logic() {
  GameVar.AUTO = false;
  CancelInvoke("HardTouch");
}

void TouchManager::TiredTime() { StartCoroutine(TiredRoutine()); }

zb::Routine TouchManager::TiredRoutine() {
  GameVar.TIRED_ING = true;
  if (GameVar.SPRINT) force_stop_sprint();
  SadMan();
  co_await zb::Wait(3);
  Sad_Idle();
  GameVar.TIRED_ING = false;
}

void TouchManager::Show_GoldFeverEffect(bool on) {
  show(GoldFeverEffect, on);
  if (bg_madang_audio) bg_madang_audio->SetVolume(on ? 0.f : 1.f);
}

// ---------------------------------------------------------------- delivery parcels

void TouchManager::TekbeCheck() {
  if (GameVar.TEKBE_SHOW && !GameVar.TEKBE_EAT) show(BupumPop, true);
}

void TouchManager::Tekbe_arrive() {
  PlaySound("checkpoint");
  show(BupumPop, true);
  GameVar.TEKBE_SHOW = true;
  GameVar.TEKBE_EAT = false;
}

void TouchManager::GetPart() {
  // The button can be reached with no parcel waiting (a fast second press, a console call); a
  // part handed out then would be one nobody paid for.
  if (!GameVar.TEKBE_SHOW || GameVar.TEKBE_EAT || GameVar.bupum_index >= GameVarRecord::kPartCount)
    return;
  if (aUIManager) aUIManager->ShowMessage(1, GameVar.Translate("파츠장착!"));
  ++GameVar.bupum_index;
  show(BupumPop, false);
  if (aBupumManager) scene().SendMessage(aBupumManager, "SetPart");
  GameVar.TEKBE_SHOW = false;
  GameVar.TEKBE_EAT = true;
  GameVar.zur_speed_big(BigAmount::fromFloat(GameVar.base_speed));
}
