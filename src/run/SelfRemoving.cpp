/*
 * Removes its object once lifetime seconds have passed since Start, or sooner at a trigger contact
 * if removeOnContact is set.
 */
#include "run/SelfRemoving.h"

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(SelfRemoving);
ZB_REGISTER_COMPONENT(Arrow);
ZB_REGISTER_COMPONENT(Line);
ZB_REGISTER_COMPONENT(Rain);
ZB_REGISTER_COMPONENT(Coin);
ZB_REGISTER_COMPONENT(TeamDon);
ZB_REGISTER_COMPONENT(CtrMoney);

const zb::FieldList& SelfRemoving::fields() const {
  static const zb::FieldList list = zb::FieldTable<SelfRemoving>()
      .add("lifetime", &SelfRemoving::lifetime)
      .add("removeOnContact", &SelfRemoving::removeOnContact)
      .list();
  return list;
}

void SelfRemoving::Start() { scene().Destroy(&gameObject(), lifetime); }

void SelfRemoving::OnTriggerEnter2D(zb::Collider&) {
  // The other collider is not looked at: contact with anything counts.
  if (removeOnContact) scene().Destroy(&gameObject());
}
