// A pressable binding: a click (pointer down and up on this object's collider) runs the
// operation `message` on every component of `target` that has it, passing `argument` to an
// operation that takes one.
#pragma once

#include <string>

#include "engine/Component.h"

namespace zb {

class Button : public Component {
 public:
  const char* className() const override { return "Button"; }
  const FieldList& fields() const override;
  const OpList& ops() const override;

  SceneObject* target = nullptr;
  std::string message;
  std::string argument;
  bool interactable = true;

  // The pointer went down on this button and has not come up yet (the pressed look).
  bool pressedDown() const { return pressedDown_; }
  // Runs the binding as a click would; false when not interactable or nothing ran.
  bool Click();

 protected:
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerClick() override;
  void OnDisable() override { pressedDown_ = false; }

 private:
  bool pressedDown_ = false;
};

}  // namespace zb
