/*
 * Filters typing into a short code and mirrors it into a label. Focus is held twice, as this
 * field's own flag and as the single owner recorded in the scene's Input, and Update reconciles
 * the two before it reads any typing. Update edits the text and LateUpdate then draws it, so a
 * keystroke shows in the frame it arrives.
 */
#include "engine/InputField.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace zb {

namespace {

bool isCodeCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

const FieldList& InputField::fields() const {
  static const FieldList list = FieldTable<InputField>()
                                    .addProperty("text", &InputField::text, &InputField::SetText)
                                    .add("characterLimit", &InputField::characterLimit)
                                    .addRef("textComponent", &InputField::textComponent)
                                    .addRef("placeholder", &InputField::placeholder)
                                    .addRef("target", &InputField::target)
                                    .add("message", &InputField::message)
                                    .list();
  return list;
}

const OpList& InputField::ops() const {
  static const OpList list = OpTable<InputField>()
                                 .add("ActivateInputField", &InputField::ActivateInputField)
                                 .add("DeactivateInputField", &InputField::DeactivateInputField)
                                 .add("isFocused", &InputField::isFocused)
                                 .list();
  return list;
}

void InputField::ActivateInputField() {
  // Focus on an inactive field would never be dropped by Update, which does not run then.
  if (!isActiveAndEnabled()) return;
  focused_ = true;
  scene().input().setTextFocus(this);
}

void InputField::DeactivateInputField() {
  // Clears the shared focus only while this field owns it; another field may have taken it since.
  if (focused_ && scene().input().textFocus() == this) scene().input().setTextFocus(nullptr);
  focused_ = false;
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Append(std::string_view typed) {
  for (char c : typed) {
    // Tested before each character, so with a limit of 3 "AB-12" gives "AB1". A limit of 0 or less
    // takes nothing.
    if (static_cast<int>(text.size()) >= characterLimit) break;
    // Bytes of a multi-byte character are never letters or digits, so they drop out whole.
    if (isCodeCharacter(c)) text += c;
  }
}

void InputField::SetText(const std::string& t) {
  text.clear();
  Append(t);
  LateUpdate();  // shown at once, as typing is
}

void InputField::Update() {
  Input& in = scene().input();
  // Another field took the focus, or the player pressed somewhere else.
  if (focused_ && in.textFocus() != this) focused_ = false;
  // A press on this object keeps the focus. Leaving here also drops typing that arrived in the
  // same frame as a press elsewhere.
  if (focused_ && in.pointerDown() && scene().pressedObject() != &gameObject()) {
    DeactivateInputField();
    return;
  }
  if (!focused_) return;
  for (const TextEvent& e : in.typing()) {
    if (!e.isKey) {
      Append(e.text);
    } else if (e.key == EditKey::Backspace) {
      // One byte is one character here, as Append admits only ASCII.
      if (!text.empty()) text.pop_back();
    } else {
      // The focus is released before the message runs, so an operation that activates a field is
      // not undone afterwards. Escape ends the typing without the message, and events after either
      // key are ignored.
      DeactivateInputField();
      if (e.key == EditKey::Enter && target && !message.empty()) target->callBound(message);
      return;
    }
  }
}

void InputField::LateUpdate() {
  const bool empty = text.empty();
  if (placeholder) placeholder->SetActive(empty && !focused_);
  if (!textComponent) return;
  // A caret that blinks twice a second while the field takes typing.
  const bool caret = focused_ && std::fmod(scene().time().unscaledTime, 1.0) < 0.5;
  // The caret goes only into the label's copy, so `text` never contains it.
  textComponent->text = caret ? text + "|" : text;
}

ZB_REGISTER_COMPONENT(InputField);

}  // namespace zb
