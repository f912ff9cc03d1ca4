// The friends popup: three school friends who come to help for 300 rubies each once the speed
// level reaches 500, each multiplying one earning by 1.3 for good (gold, experience, speed).
// Opened and closed by the hub; hiring closes it, which saves.
#pragma once

#include "engine/Component.h"

namespace zb {
class Label;
class SceneObject;
}  // namespace zb

class UIManager;

class Fr : public zb::Component {
 public:
  const char* className() const override { return "Fr"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  static constexpr int kSpeedLevelNeeded = 500;

  void Fr_1_btn();
  void Fr_2_btn();
  void Fr_3_btn();

  int price_fr_1 = 300;
  int price_fr_2 = 300;
  int price_fr_3 = 300;
  UIManager* aUIManager = nullptr;
  zb::SceneObject* aItemManager = nullptr;  // reached by operation name ("SetFr")
  zb::Label* title_txt = nullptr;
  zb::Label* expl_txt = nullptr;
  zb::Label* condition_txt = nullptr;
  zb::Label* price_fr_1_txt = nullptr;
  zb::Label* price_fr_2_txt = nullptr;
  zb::Label* price_fr_3_txt = nullptr;
  zb::Label* avility_fr_1_txt = nullptr;
  zb::Label* avility_fr_2_txt = nullptr;
  zb::Label* avility_fr_3_txt = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Hire(int k);
};
