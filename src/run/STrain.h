// A train passing behind the yard: it whistles as it appears, runs to the left and is gone after
// a while.
#pragma once

#include "engine/Component.h"

class STrain : public zb::Component {
 public:
  const char* className() const override { return "STrain"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  float speed = 400;     // units per second, leftward
  float lifetime = 15;   // seconds until it is removed

  void Whistle();

 protected:
  void Start() override;
  void Update() override;
};
