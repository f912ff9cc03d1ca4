// Buttons that buy again and again while held.
//
// On the button: HoldRepeat is a Button that sends `message` to its target when the pointer goes
// down on it and `up` when that pointer comes up again, wherever it went, so a finger slid off
// the button still ends the hold. It sends nothing on the click itself.
//
// On the target: Repeat is the routine a press starts. After `delay` seconds, if `held` is still
// set and `op` has no timer yet, it repeats `op` of `owner` every `period` seconds (the first
// call one period later) until the release cancels that timer.
#pragma once

#include <string>

#include "engine/Button.h"

class HoldRepeat : public zb::Button {
 public:
  const char* className() const override { return "HoldRepeat"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  std::string up;  // the release's operation on the target

  // A press and its release at once, as a tap would make them.
  bool Tap();

  static constexpr double kDelay = 0.5;
  static constexpr double kPeriod = 0.05;
  static zb::Routine Repeat(zb::Component& owner, std::string op, const bool& held,
                            double delay = kDelay, double period = kPeriod);

 protected:
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerClick() override {}

 private:
  bool Send(const std::string& op);
};
