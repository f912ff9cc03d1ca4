// The "win" panel of a won PvP match: its two buttons, the rubies and the fourfold rubies,
// wait 2 s after the panel shows.
#pragma once

#include "engine/Component.h"

class win : public zb::Component {
 public:
  const char* className() const override { return "win"; }
  const zb::OpList& ops() const override;

  static constexpr double kButtonDelay = 2;

  void show_btn();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
