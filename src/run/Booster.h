// The booster on the bike: shows one to four booster pieces by the booster item's level and
// lights their flames while the rocket event runs.
#pragma once

#include <array>

#include "engine/Component.h"
#include "run/GameEvent.h"

namespace zb {
class SceneObject;
}

class GameManager;

class Booster : public zb::Component {
 public:
  const char* className() const override { return "Booster"; }
  const zb::OpList& ops() const override;

  GameManager* aGameManager = nullptr;
  std::array<zb::SceneObject*, 4> effects{};  // "item/1/effect" .. "item/4/effect"

  void SetBooster();
  void RocketShoot();
  void RocketEnd();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowEffects(bool on);
  GameEvent::Token listening_ = GameEvent::MakeToken();
};
