// Rocks its object to and fro about its own centre while enabled (a mystery box about to open);
// disabling it stands the object upright again.
#pragma once

#include "engine/Component.h"

class Wobble : public zb::Component {
 public:
  const char* className() const override { return "Wobble"; }
  const zb::FieldList& fields() const override;

  float angle = 9;       // degrees either way
  float frequency = 9;   // swings per second

 protected:
  void OnEnable() override { phase_ = 0; }
  void Update() override;
  void OnDisable() override;

 private:
  float phase_ = 0;
};
