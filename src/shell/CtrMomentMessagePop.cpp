/*
 * Starts a countdown whenever the box becomes active and switches the box off after showTime
 * seconds; its text is handled by TextPopup.
 */
#include "shell/CtrMomentMessagePop.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(CtrMomentMessagePop);

const zb::FieldList& CtrMomentMessagePop::fields() const {
  // Joined keeps the inherited fields in the list beside showTime.
  static const zb::FieldList list = Joined(
      TextPopup::fields(),
      zb::FieldTable<CtrMomentMessagePop>().add("showTime", &CtrMomentMessagePop::showTime).list());
  return list;
}

void CtrMomentMessagePop::OnEnable() { StartCoroutine(HideLater()); }

zb::Routine CtrMomentMessagePop::HideLater() {
  co_await zb::Wait(showTime);
  gameObject().SetActive(false);
}
