// Removes a particle effect's object once it and its children have no living particles.
#pragma once

#include "engine/Component.h"

class ParticleAutoDestruct : public zb::Component {
 public:
  const char* className() const override { return "ParticleAutoDestruct"; }

 protected:
  void OnEnable() override;

 private:
  zb::Routine Watch();
};
