// The ad popup: four offers, each paid for by watching a video (random rubies, five minutes of
// auto-run, doubled HP and recovery, doubled gold and experience). An offer cooling down shows
// its time left on a grey button and only beeps when pressed.
//
// Every opening writes the captions and each slot's time; while the popup is open the ad
// controller's countdown writes the times (SetTimer_N) and colours the buttons.
#pragma once

#include <array>

#include "engine/Color.h"
#include "engine/Component.h"

namespace zb {
class Label;
class Sprite;
}  // namespace zb

class AdsManager;
class UIManager;

class AdsPop : public zb::Component {
 public:
  const char* className() const override { return "AdsPop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  void Btn_1();
  void Btn_2();
  void Btn_3();
  void Btn_4();
  void SetTimer_1(int m, int s);
  void SetTimer_2(int m, int s);
  void SetTimer_3(int m, int s);
  void SetTimer_4(int m, int s);
  // Slot 1 to 4: the timer text and the button's colour.
  void SetTimer(int slot, int m, int s);
  void Paint(int slot, bool coolingDown);

  zb::Label* timer_1_txt = nullptr;
  zb::Label* timer_2_txt = nullptr;
  zb::Label* timer_3_txt = nullptr;
  zb::Label* timer_4_txt = nullptr;
  zb::Sprite* btn_img_1 = nullptr;
  zb::Sprite* btn_img_2 = nullptr;
  zb::Sprite* btn_img_3 = nullptr;
  zb::Sprite* btn_img_4 = nullptr;
  zb::Label* title_1_txt = nullptr;
  zb::Label* title_2_txt = nullptr;
  zb::Label* title_3_txt = nullptr;
  zb::Label* title_4_txt = nullptr;
  zb::Label* title_1_exp_txt = nullptr;
  zb::Label* title_2_exp_txt = nullptr;
  zb::Label* title_3_exp_txt = nullptr;
  zb::Label* title_4_exp_txt = nullptr;
  zb::Label* title_txt = nullptr;
  zb::Color color_change{93 / 255.f, 93 / 255.f, 93 / 255.f, 1};
  zb::Color color_orin{0, 159 / 255.f, 192 / 255.f, 1};
  ::UIManager* aUIManager = nullptr;
  ::AdsManager* aAdsManager = nullptr;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void Press(int slot);
  void FindOthers();
  zb::Label* Timer(int slot) const;
  zb::Sprite* Button(int slot) const;
};
