/*
 * Turns taps into riding speed. Update filters new touches and passes them to HardTouch, which
 * counts them in INC, spends HP and keeps a repeating TapCheck going. Each check turns the count
 * into GameVar.sp_lv, fits animation, wheels and effects to it, and starts the count afresh. A
 * check without taps starts Decrease, which brings the hero to rest and ends the checks, so the
 * next tap opens a new riding spell. STOP links the two: a tap clears it, and Decrease gives up
 * when it finds it cleared. Poses, sounds and the parcel pickup are separate entry points.
 */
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

ZB_REGISTER_COMPONENT(TouchManager);

namespace {

// The places where Pababak and Dust_Me may show; the show and hide methods both ask here, so the
// two stay in agreement.
bool isChallengePlace(const std::string& place) {
  return place == "speed" || place == "power" || place == "race" || place == "pvp";
}

// The pieces the controller talks to, by object name: on the hero figure first, else anywhere in
// the scene. A scene file may set a field itself; a piece that is missing stays null.
struct DefaultRef {
  const char* field;
  // Null means the hero object itself, which Awake handles only for an entry with onHero set.
  const char* object;
  bool onHero;
};
// Awake looks each field name up in fields(), so an entry whose name is not registered there is
// skipped. Two fields may share one object: distance_gage_txt takes its Label and Bolloc its
// Animator.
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


}  // namespace

// Besides exposing the fields, this table is what Awake uses to fill empty references by name, so
// a piece listed in kDefaultRefs needs its addRef line here.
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

// The name "Decrease" is bound to StartDecrease, because the routine itself has to be handed to
// StartCoroutine to run.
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


// ---------------------------------------------------------------- creation

void TouchManager::Awake() {
  zb::Scene& s = scene();
  s.FindByTag(aUIManager, "ui_manager");
  s.FindByTag(aGameManager, "gamemanager");
  if (!aBupumManager) aBupumManager = s.FindWithTag("bupum_manager");
  s.FindByTag(aDeokki, "deokki");
  zb::SceneObject* hero = aDeokki ? &aDeokki->gameObject() : nullptr;
  for (const DefaultRef& d : kDefaultRefs) {
    const zb::FieldInfo* f = zb::findField(fields(), d.field);
    // A reference that is already set wins over the default name.
    if (!f || f->target(this, 0)) continue;
    zb::SceneObject* o = nullptr;
    // Hero pieces are looked for on the hero alone. Without a hero they stay null, since the
    // scene-wide search below is kept for the other entries.
    if (d.onHero && hero) o = d.object ? ride::findNamed(*hero, d.object) : hero;
    if (!o && !d.onHero) o = ride::findNamed(s, d.object);
    if (o) f->retarget(this, 0, o);  // false when it lacks the wanted component: stays null
  }
  // Has to follow the loop, which may be what found exp_txt and earn_txt: each bump animator sits
  // on the same object as its label.
  if (!EarnBolloc_1 && exp_txt) EarnBolloc_1 = exp_txt->gameObject().GetComponent<zb::Animator>();
  if (!EarnBolloc_2 && earn_txt) EarnBolloc_2 = earn_txt->gameObject().GetComponent<zb::Animator>();
  if (RunAnim) RunAnim->SetBool("idle", true);

  // The totals are worked out before the gauges are drawn: SetUpgrade_HP_amount clamps current_hp
  // to total_hp, fills the gauge from their ratio and starts recovery if it is not full.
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
    // The press's own hit test answers for a pointer that went down this frame.
    zb::SceneObject* hit =
        in.pointerDown() ? scene().pointerDownHit() : scene().Raycast(in.pointerPosition());
    // Returning, not continuing, drops the remaining touches of this frame as well.
    if (hit && hit->tag == "UI") return;  // the tap belongs to a button
    // Until the first notice is done, a tap moves the talk on and does not count as pedalling.
    if (!GameVar.GAME_FIRST_NOTICE) {
      if (aUIManager) aUIManager->Start_Talk_Next();
      return;
    }
    // In auto-run, screen taps are ignored; HardTouch itself does not test AUTO, so direct calls
    // to it still count.
    if (GameVar.AUTO) return;
    HardTouch();
  }
}

void TouchManager::HardTouch() {
  // The guard sits here and not in Update so that it also holds for calls by operation name.
  if (GameVar.TOUCH_STOP || GameVar.TIRED_ING) return;
  if (!IsInvoking("TapCheck")) {
    FIRST_TAP = true;
    // Checks fall 0.1 s after the first tap, then at 0.6 s, 1.1 s and so on. The IsInvoking test
    // keeps later taps from restarting that rhythm or marking themselves as first.
    InvokeRepeating("TapCheck", 0.1, 0.5);
  }
  // In gold fever a tap pays coins instead of advancing the gift timer.
  if (GameVar.GOLD_FEVER_TIME)
    EarnJehwa_Coin();
  else if (aGiftTimer)
    aGiftTimer->CreaseUP();
  // Also calls off a stop in progress: Decrease tests STOP again after its short wait.
  STOP = false;
  ++INC;
  // HP is spent before recovery is asked for, because StartInvokeHealthPlus does nothing while the
  // gauge is full. The tap that runs HP out is still counted in INC.
  somo_hp();
  StartInvokeHealthPlus();
}

// ---------------------------------------------------------------- tap check

void TouchManager::TapCheck() {
  const BigAmount& total = GameVar.zur_speed_big_total;
  // The first check comes after only 0.1 s and is held to the slow branch: with fast_touch_num at
  // 3, a count of 5 becomes 2. That branch is where TapCheck clears "idle", so a spell begins by
  // leaving the idle pose.
  if (FIRST_TAP) {
    FIRST_TAP = false;
    if (INC >= fast_touch_num) INC = fast_touch_num - 1;
  } else if (SPRINT_TIME) {
    // Lifts the count to the sprint threshold whatever was tapped, so the last branch runs even
    // for a half second without taps.
    INC = sprint_touch_num;
  } else if (INC >= 4) {
    TrySprintRoll();
  }

  // With the default thresholds, 0 taps stop the hero, 1 or 2 give sp_lv 2, 3 or more give 4, and
  // a sprint gives 5.
  if (INC <= 0) {
    SetCameraLevel(1, false);
    // STOP lets the halt run once; later empty checks skip it until a tap clears the flag.
    if (!STOP) {
      HideSpeedEffects();
      STOP = true;
      if (RunAnim) {
        RunAnim->SetBool("Sprint_New", false);
        RunAnim->speed = 0.2f;
      }
      // The wheels coast at 200 until Decrease sets them to 0.
      SetTires(200);
      INC = 0;
      StartDecrease();
      if (Wang_Shake_Ani && Wang_Shake_Ani->currentClip() == "wang_shake")
        Wang_Shake_Ani->Play(Wang_Shake_Ani->defaultClip);
    }
  } else if (INC < fast_touch_num) {
    SetCameraLevel(2, true);
    // SPRINT must be read before HideSpeedEffects below, which clears it.
    if (GameVar.SPRINT) {
      GameVar.SPRINT = false;
      if (RunAnim) RunAnim->SetBool("Sprint_New", false);
    } else if (RunAnim) {
      RunAnim->SetBool("idle", false);
    }
    // Also sets sp_lv to 2, which SetSpeed_ani_tire reads next, so these two calls cannot be
    // swapped.
    HideSpeedEffects();
    SetSpeed_ani_tire();
    INC = 0;
  } else if (INC < sprint_touch_num) {
    GameVar.SPRINT = false;
    ShowSpeedEffects();
    GameVar.sp_lv = 4;
    if (RunAnim) RunAnim->SetBool("Sprint_New", false);
    SetSpeed_ani_tire();
    // The clip test keeps the shake from being started over at every half-second check.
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
  // Comes last, when the branch above has settled sp_lv.
  if (aGameManager) aGameManager->ChangeSpeed();
}

// Each place has its own camera, and a place outside these four leaves them all alone. The tired
// flag matters only in the power place: slow tapping sets it, an empty check clears it.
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

// Runs at every fast check, so each piece is shown only if it is hidden; for ChoSpeed that also
// makes its sound play once per appearance. The thresholds add up: in a race, a total of 100000
// brings Pababak, Dust_Me and ChoSpeed, and the Rocket too once bupum_index is 25 or more.
void TouchManager::ShowSpeedEffects() {
  const std::string& place = GameVar.place;
  const BigAmount& total = GameVar.zur_speed_big_total;
  if (isChallengePlace(place)) {
    if (total >= 25 && hidden(Pababak)) zb::SetShown(Pababak, true);
    if (total >= 1000 && hidden(Dust_Me)) zb::SetShown(Dust_Me, true);
  }
  if (place == "power" && GameVar.get_Gamso_Amount_Power() > 0 && hidden(Dust)) zb::SetShown(Dust, true);
  if (total >= 100000) {
    if (hidden(ChoSpeed)) {
      zb::SetShown(ChoSpeed, true);
      PlaySound("cho_speed");
    }
    if (hidden(Rocket) && GameVar.bupum_index > 24) zb::SetShown(Rocket, true);
  }
}

void TouchManager::HideSpeedEffects() {
  const std::string& place = GameVar.place;
  if (isChallengePlace(place)) {
    zb::SetShown(Pababak, false);
    zb::SetShown(Dust_Me, false);
  }
  if (place == "power") zb::SetShown(Dust, false);
  zb::SetShown(ChoSpeed, false);
  zb::SetShown(Rocket, false);
  // More than hiding: this drops the ride to the slow level and ends the sprint state, which both
  // callers in TapCheck rely on.
  GameVar.sp_lv = 2;
  GameVar.SPRINT = false;
}

void TouchManager::SetTires(float speed) {
  if (aRightTire) aRightTire->SetSpeed(speed);
  if (aLeftTire) aLeftTire->SetSpeed(speed);
}

// Reads GameVar.sp_lv, so the level must be set before the call. At level 100, below the limit,
// the wheels get 450 for sp_lv 0 to 2, 850 for 4 and 1650 for 5. Any other sp_lv leaves them
// turning as they were.
void TouchManager::SetSpeed_ani_tire() {
  const int lv = GameVar.sp_lv;
  if (RunAnim) RunAnim->speed = GameVar.run_ani_speed(lv);
  const float lim = static_cast<float>(GameVar.limit);
  const bool capped = GameVar.ZUR_SPEED_LV >= GameVar.limit;
  // The limit is compared as a big amount, and only a level below it is converted to float.
  const float l = capped ? lim : GameVar.ZUR_SPEED_LV.toFloat();
  if (lv >= 0 && lv <= 2)
    SetTires(l * 1.5f + 300);
  else if (lv == 4)
    SetTires(l * 1.5f + 700);
  else if (lv == 5)
    SetTires(capped ? lim * 3.5f + 1500 : l * 1.5f + 1500);
}

// Second half of a stop, started by TapCheck once it has set STOP.
zb::Routine TouchManager::Decrease() {
  OffBycycleSound();
  const std::string& place = GameVar.place;
  if ((place == "speed" || place == "race") && GameVar.zur_speed_big_total >= 55)
    PlaySound("screech");
  // Leaves a moment for a new tap, which clears STOP through HardTouch. The routine then ends with
  // the level, the wheels and the repeating check untouched.
  co_await zb::Wait(0.01);
  if (!STOP) co_return;  // a tap came in between: still riding
  GameVar.sp_lv = 0;
  if (RunAnim) {
    RunAnim->speed = 1;
    RunAnim->SetBool("idle", true);
  }
  SetTires(0);
  if (aGameManager) aGameManager->ChangeSpeed();
  // With the check cancelled, the next HardTouch finds nothing invoking and opens a new spell with
  // FIRST_TAP set.
  CancelInvoke("TapCheck");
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
  // The ride may have left another rate behind, such as the 0.2 of a halt.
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

// Called again at each sprinting check, hence the isPlaying test: without it the sound would start
// over every half second.
void TouchManager::OnBycycleSound() {
  if (!BycycleSound) return;
  BycycleSound->SetActive(true);
  if (auto* src = BycycleSound->GetComponent<zb::AudioSource>()) {
    src->SetPitch(3);
    if (!src->isPlaying()) src->Play();
  }
}

void TouchManager::OffBycycleSound() { zb::SetShown(BycycleSound, false); }

void TouchManager::hide() {
  if (exp_txt) exp_txt->gameObject().SetActive(false);
  if (earn_txt) earn_txt->gameObject().SetActive(false);
}

void TouchManager::hide_coin() {
  if (earn_txt) earn_txt->gameObject().SetActive(false);
}

void TouchManager::PlaySound(const std::string& name) { SoundManager::Play(scene(), name); }

// ---------------------------------------------------------------- delivery parcels

void TouchManager::TekbeCheck() {
  if (GameVar.TEKBE_SHOW && !GameVar.TEKBE_EAT) zb::SetShown(BupumPop, true);
}

void TouchManager::Tekbe_arrive() {
  PlaySound("checkpoint");
  zb::SetShown(BupumPop, true);
  GameVar.TEKBE_SHOW = true;
  GameVar.TEKBE_EAT = false;
}

void TouchManager::GetPart() {
  // The button can be reached with no parcel waiting (a fast second press, a console call); a
  // part handed out then would be one nobody paid for.
  if (!GameVar.TEKBE_SHOW || GameVar.TEKBE_EAT || GameVar.bupum_index >= GameVarRecord::kPartCount)
    return;
  if (aUIManager) aUIManager->ShowMessage(1, GameVar.Translate("파츠장착!"));
  // Raised before SetPart is sent and the speed is set, so both run with the new count. It also
  // makes taps dearer: going from 9 to 10 adds 10 x 400 = 4000 to the sum in GetBupumGamso.
  ++GameVar.bupum_index;
  zb::SetShown(BupumPop, false);
  if (aBupumManager) scene().SendMessage(aBupumManager, "SetPart");
  // These two flags close the parcel, so a second press stops at the guard above.
  GameVar.TEKBE_SHOW = false;
  GameVar.TEKBE_EAT = true;
  GameVar.zur_speed_big(BigAmount::fromFloat(GameVar.base_speed));
}

// A missing piece counts as not hidden, so callers neither show it nor play its sound.
bool TouchManager::hidden(const zb::SceneObject* o) { return o && !o->activeSelf(); }
