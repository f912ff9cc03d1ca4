// The rocket behind a fully built bicycle at very high speed. Its first showing (exactly 25
// parts) fires the booster through the rocket event; with more parts both flames burn quietly.
#pragma once

#include "engine/Component.h"

namespace zb {
class SceneObject;
}

class GameManager;

class Rocket : public zb::Component {
 public:
  const char* className() const override { return "Rocket"; }
  const zb::FieldList& fields() const override;

  zb::SceneObject* effect_1 = nullptr;  // child "effect_1"
  zb::SceneObject* effect_2 = nullptr;  // child "effect_2"
  GameManager* aGameManager = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
