/*
 * Ties the backdrop to the bubble: enabling the voice shows Back, disabling it hides Back, and a
 * voice without one skips both.
 */
#include "shell/CtrVoicePop.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(CtrVoicePop);

const zb::FieldList& CtrVoicePop::fields() const {
  static const zb::FieldList list =
      Joined(TextPopup::fields(), zb::FieldTable<CtrVoicePop>().addRef("Back", &CtrVoicePop::Back).list());
  return list;
}

void CtrVoicePop::OnEnable() {
  if (Back) Back->SetActive(true);
}

void CtrVoicePop::OnDisable() {
  if (Back) Back->SetActive(false);
}
