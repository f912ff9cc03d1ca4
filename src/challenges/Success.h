// The "success" panel of a result: its buttons wait 2 s after the panel shows, so a tap meant
// for the road does not take the reward by accident. In a race the one button is "ok"; after
// a speed or power win, "success_get" and the tripling "success_get_3".
#pragma once

#include "engine/Component.h"

class Success : public zb::Component {
 public:
  const char* className() const override { return "Success"; }
  const zb::OpList& ops() const override;

  static constexpr double kButtonDelay = 2;

  void show_btn();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
