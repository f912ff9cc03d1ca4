// The big coin of gold fever: it drops onto the road and its stars twinkle in turn.
#pragma once

#include <array>

#include "engine/Component.h"

namespace zb {
class Animator;
}

class BigCoin : public zb::Component {
 public:
  const char* className() const override { return "BigCoin"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  std::array<zb::Animator*, 3> stars{};  // "basic/s_1" .. "basic/s_3"
  int star_index = 0;
  bool STOP = false;
  float fall_speed = 2500;
  float floor_y = -445;

  void Star();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};
