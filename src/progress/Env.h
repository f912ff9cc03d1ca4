// The settings popup: sound effects on or off, the language, the music slider, the coupon
// lottery (a rewarded video, then a 90 % chance to reveal the next lottery code) and coupon
// codes typed for rubies, and the way to the exit popup. Opened and closed by the hub.
//
// The lottery button is free (its caption the draw's offer), showing a result (a code or a
// miss: presses do nothing until the popup opens again), cooling down (the time left under
// it) or over (every code revealed). A code is taken once per device: its use flag and the
// rubies are written together at the grant, so a crash cannot burn the code and lose them.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"

namespace zb {
class InputField;
class Label;
class SceneObject;
}  // namespace zb

class AdsManager;
class GameManager;
class UIManager;
class VantaAdsReward;

class Env : public zb::Component {
 public:
  const char* className() const override { return "Env"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  static constexpr int kLotteryCodes = 27;
  static constexpr int kGiftRubies = 200;
  static constexpr int kLotteryRubies = 150;
  // Entry 0 empty, then the lottery's codes in the order wins reveal them (build settings).
  static const std::array<std::string, kLotteryCodes + 1>& CouponTable();
  static const std::string& GiftCode();

  void Effect_Sound(int s);
  void Language(std::string nara);
  void Get_Cupon_btn();
  void Chuchum_Cupon();
  void CuponEditClick();
  void SetTimer_5(int m, int s);
  void Exit_btn();

  UIManager* aUIManager = nullptr;
  GameManager* aGameManager = nullptr;
  AdsManager* aAdsManager = nullptr;
  VantaAdsReward* aVantaAdsReward = nullptr;
  zb::InputField* InputField_Cupon = nullptr;
  zb::SceneObject* cupon_obj = nullptr;  // the lottery button: "txt_1" its caption, "img" its icon
  zb::Label* cupon_timer_txt = nullptr;
  bool LAN_CHANGE = false;
  zb::Label* title_txt = nullptr;  // the popup's own name on its ribbon
  zb::Label* title_txt_1 = nullptr;
  zb::Label* title_txt_2 = nullptr;
  zb::Label* title_txt_3 = nullptr;
  zb::Label* title_txt_4 = nullptr;
  zb::Label* title_txt_5 = nullptr;
  zb::Label* coupon_btn_txt = nullptr;
  zb::Label* comfirm_txt = nullptr;
  zb::Label* exit_txt = nullptr;
  std::array<std::string, kLotteryCodes + 1> cupon_txt = CouponTable();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void WriteCaptions();
  void DrawSoundMarks();
  void ShowLottery(const std::string& caption, bool icon);
  zb::Label* LotteryCaption() const;
  void Redeem(const std::string& code, int rubies);
  void Say(int kind, const std::string& text);
};
