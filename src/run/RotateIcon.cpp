#include "run/RotateIcon.h"

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(RotateIcon);

const zb::FieldList& RotateIcon::fields() const {
  static const zb::FieldList list = zb::FieldTable<RotateIcon>().add("angle", &RotateIcon::angle).list();
  return list;
}

void RotateIcon::LateUpdate() {
  if (!GameVar.AUTO) return;
  transform().localRotation = angle;
  angle += kDegreesPerSecond * scene().time().deltaTime;
}
