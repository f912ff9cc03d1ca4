// A tractor crossing the yard to the right; it starts its engine sound after a while, can be
// stopped and sent on, and leaves the scene when it reaches an object named "Boundary".
#pragma once

#include "engine/Component.h"

class Tractor : public zb::Component {
 public:
  const char* className() const override { return "Tractor"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  float sp = 80;
  static constexpr float kSpeed = 80;
  static constexpr double kSoundDelay = 7;

  void stop() { sp = 0; }
  void go() { sp = kSpeed; }

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(zb::Collider& other) override;

 private:
  zb::Routine Sound();
};
