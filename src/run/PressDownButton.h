// A button on a scene object that answers the press itself, not the release: the pointer going
// down on its collider, with nothing in front of it, sends its message to the target at once.
// The scene's hit testing does the ray cast (through the camera the world is seen with).
#pragma once

#include <string>

#include "engine/Component.h"

namespace zb {
class SceneObject;
}

class PressDownButton : public zb::Component {
 public:
  const char* className() const override { return "PressDownButton"; }
  const zb::FieldList& fields() const override;

  zb::SceneObject* target = nullptr;
  std::string message;
  std::string parameter;  // handed to the message when not empty
  bool pressed = false;   // a press is being handled

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnPointerDown() override;

 private:
  zb::Routine Release();
};
