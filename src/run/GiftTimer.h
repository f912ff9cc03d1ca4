// The gold-fever gauge: road taps fill it a little; once exactly full the player may start a
// fever that turns every tap into gold for nine seconds of game time while the gauge drains.
#pragma once

#include "engine/Component.h"

namespace zb {
class Image;
class SceneObject;
}  // namespace zb

class TouchManager;
class UIManager;

class GiftTimer : public zb::Component {
 public:
  const char* className() const override { return "GiftTimer"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  zb::Image* cooldownImg = nullptr;   // child "cooldown"
  zb::SceneObject* notice = nullptr;  // child "notice"
  zb::SceneObject* BigCoin = nullptr;
  bool isStart = false;
  float cooldownElaspedTime = 0;
  float fill_value = 1;
  float fill_step = 0.0007f;  // per road tap
  float fever_seconds = 9;
  TouchManager* aTouchManager = nullptr;
  UIManager* aUIManager = nullptr;

  void CreaseUP();
  void GoldFeverStart();
  void SetInit();
  float fraction() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetFraction(float f);
  float fill_ = 0;  // the gauge when no image is attached
};
