// The run controller: the one place where a tap enters the game. It counts taps, decides every
// half second how fast the hero pedals (GameVar.sp_lv), drives the hero's animation and wheels,
// spends HP on each tap and refills it, grows the ridden distance and pays laps on the road.
// The sprint, auto-run, fatigue and gold-fever rules hook into its tap cycle.
#pragma once

#include <string>

#include "engine/Component.h"
#include "state/BigAmount.h"

namespace zb {
class Animator;
class AudioSource;
class Camera;
class Image;
class Label;
class SceneObject;
}  // namespace zb

class Deokki;
class GameManager;
class GiftTimer;
class Rotate;
class UIManager;
class ZoomCam_1;

class TouchManager : public zb::Component {
 public:
  const char* className() const override { return "TouchManager"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  // --- counters of the running ride (never saved)
  int INC = 0;            // taps accepted since the last check
  bool STOP = true;       // no tap in the last check: the road's distance does not grow
  bool FIRST_TAP = false; // the coming check is the first of a riding spell
  bool SPRINT_TIME = false;
  int fast_touch_num = 3;
  int sprint_touch_num = 1000000;

  // --- found by tag when created
  UIManager* aUIManager = nullptr;
  GameManager* aGameManager = nullptr;
  zb::SceneObject* aBupumManager = nullptr;
  Deokki* aDeokki = nullptr;

  // --- set in the scene; any of them may be missing
  zb::Camera* MainCamera = nullptr;
  zb::Animator* RunAnim = nullptr;
  Rotate* aRightTire = nullptr;
  Rotate* aLeftTire = nullptr;
  ZoomCam_1* aZoomCam_1 = nullptr;  // speed place
  ZoomCam_1* aZoomCam_2 = nullptr;  // power place
  ZoomCam_1* aZoomCam_3 = nullptr;  // race and pvp places
  GiftTimer* aGiftTimer = nullptr;
  zb::Label* hp_energy_txt = nullptr;
  zb::Image* health_cooldownImg = nullptr;
  zb::Label* exp_gage_txt = nullptr;
  zb::Image* exp_amount_img = nullptr;
  zb::Label* exp_txt = nullptr;
  zb::Label* earn_txt = nullptr;
  zb::Animator* EarnBolloc_1 = nullptr;
  zb::Animator* EarnBolloc_2 = nullptr;
  zb::Label* distance_gage_txt = nullptr;
  zb::Animator* Bolloc = nullptr;
  zb::Animator* Wang_Shake_Ani = nullptr;
  zb::SceneObject* SprintEfec = nullptr;
  zb::SceneObject* Sprint_BG = nullptr;
  zb::SceneObject* GoldFeverEffect = nullptr;
  zb::SceneObject* Pababak = nullptr;
  zb::SceneObject* Dust_Me = nullptr;
  zb::SceneObject* Dust = nullptr;
  zb::SceneObject* ChoSpeed = nullptr;
  zb::SceneObject* Rocket = nullptr;
  zb::SceneObject* BycycleSound = nullptr;
  zb::SceneObject* BupumPop = nullptr;
  zb::AudioSource* bg_madang_audio = nullptr;

  // --- taps and the speed state
  void HardTouch();
  void TapCheck();
  void SetSpeed_ani_tire();

  // --- distance and payouts
  void grow_distance();
  void checkDistance();
  void EarnJehwa();
  void CheckIsReward();
  void EarnJehwa_Reward();
  void EarnJehwa_Coin();

  // --- HP
  void somo_hp();
  BigAmount GetHP_somo_amount() const;
  int GetBupumGamso() const;
  void StartInvokeHealthPlus();
  void IncreaseHealth();
  void CancelInvokeHealthPlus();
  void SetUpgrade_HP_amount();
  // The HP gauge fraction: the controller's running copy of current_hp / total_hp.
  float hpFraction() const;

  // --- gauges
  void set_info_exp_gage();
  void set_info_ditance_gage();

  // --- poses and sounds
  void ReadyMan();
  void GoMan();
  void SadMan();
  void Sad_Idle();
  void WinMan();
  void Win_Idle();
  void OnBycycleSound();
  void OffBycycleSound();
  void hide();
  void hide_coin();
  bool isSprint() const { return SPRINT_TIME; }
  bool isStop() const { return STOP; }

  // --- sprint, auto-run, fatigue, fever
  void sprint_time();
  void force_stop_sprint();
  void Auto_Logic();
  void Stop_Auto_Logic();
  void TiredTime();
  void Show_GoldFeverEffect(bool on);

  // --- delivery parcels
  void TekbeCheck();
  void Tekbe_arrive();
  // Picks the waiting parcel's part up; without a waiting parcel nothing happens.
  void GetPart();

  // (numerator × 1000000) / denominator as a fraction with six decimals; 0 for a zero
  // denominator.
  static float BigRatio(const BigAmount& numerator, const BigAmount& denominator);

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool TrySprintRoll();
  void SetCameraLevel(int level, bool tired);
  void ShowSpeedEffects();
  void HideSpeedEffects();
  void SetTires(float speed);
  void SetFill(float f);
  void SyncFill();
  void SetHpText();
  void Payout(float exp, const BigAmount& gold, bool coinSound);
  void PopText(zb::Label* label, zb::Animator* bump, const std::string& text);
  void PlaySound(const std::string& name);
  zb::Routine Decrease();
  // The stopping routine by name, as the tap check starts it.
  void StartDecrease() { StartCoroutine(Decrease()); }
  zb::Routine TiredRoutine();
  zb::Routine RewardRoutine();

  // The HP a tap costs into `out`, with `scratch` for the working: both keep their storage.
  void hpCostInto(BigAmount& out, BigAmount& scratch) const;
  static bool hidden(const zb::SceneObject* o);

  float hp_fill_ = 0;  // mirrors health_cooldownImg, which may be missing
  BigAmount tapCost_, tapScratch_;  // reused by every tap
};
