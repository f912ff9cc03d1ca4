/*
 * Publishes one label reference and one text operation by name, and looks for the label again on
 * each call, so a label added later is still found and a popup without one drops the text.
 */
#include "shell/TextPopup.h"

#include "engine/Label.h"
#include "engine/SceneObject.h"

const zb::FieldList& TextPopup::fields() const {
  static const zb::FieldList list = zb::FieldTable<TextPopup>().addRef("txt", &TextPopup::txt).list();
  return list;
}

const zb::OpList& TextPopup::ops() const {
  static const zb::OpList list = zb::OpTable<TextPopup>().add("SetText", &TextPopup::SetText).list();
  return list;
}

zb::Label* TextPopup::TextLabel() const {
  if (txt) return txt;
  if (auto* own = gameObject().GetComponent<zb::Label>()) return own;
  zb::SceneObject* child = gameObject().child("txt");
  return child ? child->GetComponent<zb::Label>() : nullptr;
}

void TextPopup::SetText(std::string s) {
  if (zb::Label* label = TextLabel()) label->SetText(std::move(s));
}
