// The PvP rival's rider: the hero's pieces with the rival's own head and shirt. Idle when shown,
// the ready pose at the countdown's ready step, dropped again at the result.
#pragma once

#include <string>

#include "engine/Component.h"

namespace zb {
class Animator;
}

class pvp_deoki : public zb::Component {
 public:
  const char* className() const override { return "pvp_deoki"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  void ReadyMan();
  void IdleMan();
  void RunMan();
  void SoundOn() {}
  void grow_distance() {}

  zb::Animator* RunAnim = nullptr;
  // The rival's own pictures on the hero's head and torso pieces.
  std::string head_sprite;
  std::string shirt_sprite;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetFlag(const char* flag, bool on);
};
