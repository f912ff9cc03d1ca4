// The ready-and-go countdown that opens every challenge run, each time its object is shown:
// taps locked 1 s, "ready" 2 s, "go" 0.3 s, then the place's run starts and it hides itself.
#pragma once

#include "engine/Component.h"

namespace zb {
class SceneObject;
}

class GameManager;
class TouchManager;
class UIManager;

class ReadyText : public zb::Component {
 public:
  const char* className() const override { return "ReadyText"; }
  const zb::FieldList& fields() const override;

  TouchManager* aTouchManager = nullptr;
  UIManager* aUIManager = nullptr;
  GameManager* aGameManager = nullptr;
  zb::SceneObject* arace_place = nullptr;
  zb::SceneObject* apvp_deoki = nullptr;
  zb::SceneObject* ready_t = nullptr;
  zb::SceneObject* Go = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  zb::Routine Countdown();
};
