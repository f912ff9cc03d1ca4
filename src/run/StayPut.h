// Keeps its object at one place in the world while the layer it belongs to rolls by: the yard's
// things stand still beside the hero, yet show and hide with the yard.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

class StayPut : public zb::Component {
 public:
  const char* className() const override { return "StayPut"; }
  const zb::FieldList& fields() const override;

  zb::Vec3 at;  // the world position kept

 protected:
  void OnEnable() override { Pin(); }
  // After the layers have moved (a parent moves before its children).
  void LateUpdate() override { Pin(); }

 private:
  void Pin();
};
