// A result panel whose buttons wait 2 s after it shows, so a tap meant for the road does not
// take the reward by accident. Showing the panel starts the wait (show_btn when it ends); hiding
// it hides every button and drops a wait still running.
#pragma once

#include <vector>

#include "engine/Component.h"

class DelayedButtons : public zb::Component {
 public:
  const zb::OpList& ops() const override;

  static constexpr double kButtonDelay = 2;

  void show_btn();

 protected:
  // The panel's buttons by child name, and whether each shows once the wait is over.
  struct ButtonShown {
    const char* name;
    bool shown;
  };
  virtual std::vector<ButtonShown> Buttons() const = 0;

  void OnEnable() override;
  void OnDisable() override;
};
