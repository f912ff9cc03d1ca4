// A one-line text entry: a click focuses it and typing goes into it until Enter, the back key,
// a press elsewhere or the field going away ends the typing. It takes only Latin letters and
// digits, up to `characterLimit` of them; a paste is filtered the same way, so what the field
// holds is always something a code could be.
//
// Protocol: the field draws into its `textComponent` label (with a caret while focused) and
// shows `placeholder` while it is empty and unfocused. Enter ends the typing and then runs
// `message` on `target`, as a button would, so a form can confirm from the keyboard.
#pragma once

#include <string>

#include "engine/Component.h"

namespace zb {

class InputField : public Component {
 public:
  const char* className() const override { return "InputField"; }
  const FieldList& fields() const override;
  const OpList& ops() const override;

  std::string text;
  int characterLimit = 20;
  Label* textComponent = nullptr;
  SceneObject* placeholder = nullptr;
  SceneObject* target = nullptr;  // what Enter confirms (optional)
  std::string message;

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Replaces the text with what the field would take of `t` (the console types this way).
  void SetText(const std::string& t);
  // Keeps what the field would take of `typed` and appends it (nothing past the limit).
  void Append(std::string_view typed);

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnPointerClick() override { ActivateInputField(); }

 private:
  bool focused_ = false;
};

}  // namespace zb
