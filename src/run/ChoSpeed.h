// The super-speed effect: the streaks the hero trails once his speed total is huge, in every
// place. Showing it fires the boosters through the rocket event, hiding it puts them out; from
// the 27th bike part on the streaks are drawn a fifth larger.
#pragma once

#include "engine/Component.h"

class GameManager;

class ChoSpeed : public zb::Component {
 public:
  const char* className() const override { return "ChoSpeed"; }
  const zb::FieldList& fields() const override;

  static constexpr int kLargerFromPart = 27;

  GameManager* aGameManager = nullptr;
  zb::SceneObject* effect_t = nullptr;  // its own child "effect"

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
