#include "shell/CtrMomentMessagePop.h"

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(CtrMomentMessagePop);

const zb::FieldList& CtrMomentMessagePop::fields() const {
  static const zb::FieldList list = zb::FieldTable<CtrMomentMessagePop>()
                                        .addRef("txt", &CtrMomentMessagePop::txt)
                                        .add("showTime", &CtrMomentMessagePop::showTime)
                                        .list();
  return list;
}

const zb::OpList& CtrMomentMessagePop::ops() const {
  static const zb::OpList list =
      zb::OpTable<CtrMomentMessagePop>().add("SetText", &CtrMomentMessagePop::SetText).list();
  return list;
}

void CtrMomentMessagePop::SetText(std::string s) {
  zb::Label* label = txt ? txt : gameObject().GetComponent<zb::Label>();
  if (label) label->text = std::move(s);
}

void CtrMomentMessagePop::OnEnable() { StartCoroutine(HideLater()); }

zb::Routine CtrMomentMessagePop::HideLater() {
  co_await zb::Wait(showTime);
  gameObject().SetActive(false);
}
