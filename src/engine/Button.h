// A pressable binding: a click (pointer down and up on this object's collider) runs the
// operation `message` on every component of `target` that has it, passing `argument` to an
// operation that takes one.
//
// While the finger holds it down the button shows it: its object is drawn a little smaller,
// back to its size when the finger lifts, slides off it or the button goes away.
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
  // Drawn at this much of its size while held.
  static constexpr float kPressedScale = 0.92f;
  // The pressed look is on.
  bool looksPressed() const { return looksPressed_; }

 protected:
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerClick() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void lookPressed(bool on);

  bool pressedDown_ = false;
  bool looksPressed_ = false;
  Vec2 restScale_;
};

}  // namespace zb
