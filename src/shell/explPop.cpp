/*
 * Adds an OK button and its caption to TextPopup, translating the caption at each enabling.
 */
#include "shell/explPop.h"

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(explPop);

// Joined keeps the base's fields beside the new one; ops() does the same, so the inherited names
// go on working.
const zb::FieldList& explPop::fields() const {
  static const zb::FieldList list =
      Joined(TextPopup::fields(), zb::FieldTable<explPop>().addRef("ok_txt", &explPop::ok_txt).list());
  return list;
}

const zb::OpList& explPop::ops() const {
  static const zb::OpList list = Joined(TextPopup::ops(), zb::OpTable<explPop>().add("ok", &explPop::ok).list());
  return list;
}

void explPop::OnEnable() {
  if (ok_txt) ok_txt->text = GameVar.Translate("확인");
}

void explPop::ok() {
  SoundManager::Play(scene(), "button");
  gameObject().SetActive(false);
}
