// The hero figure: his outfit, his wheels' placement, his positions and the tired face; the
// pedalling animation calls SoundOn and grow_distance on it.
#pragma once

#include "engine/Component.h"

namespace zb {
class SceneObject;
}

class TouchManager;
class UIManager;

class Deokki : public zb::Component {
 public:
  const char* className() const override { return "Deokki"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  zb::SceneObject* left_tire_t = nullptr;
  zb::SceneObject* right_tire_t = nullptr;
  TouchManager* aTouchManager = nullptr;
  UIManager* aUIManager = nullptr;

  void Set_Deoki_first_position();
  void Set_Deoki_orizin_position();
  void SetHelmet_1();
  void SetHelmet_2();
  void SetHelmet_3();
  void SetHelmet_4();
  void SetTire_1();
  void SetTire_2();
  void SetTire_5();
  void SetBag();
  void SetCloth();
  void SetTired(bool on);
  void SoundOn();
  void grow_distance();

 protected:
  void Awake() override;

 private:
  void ShowHelmet(int which);
  void ShowChild(const char* name, bool on);
};
