// A sheep drifting across the sky, turning around at either end of its run.
#pragma once

#include "engine/Component.h"

class SkySheep : public zb::Component {
 public:
  const char* className() const override { return "SkySheep"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  float speed = 50;
  float rightEnd = 1200;  // turns when x passes it going right
  float leftEnd = -350;   // and when x passes this going left
  bool movingRight = true;

  // Turns around at once (a press on the sheep).
  void Turn();

 protected:
  void Update() override;

 private:
  void Face(bool right);
};
