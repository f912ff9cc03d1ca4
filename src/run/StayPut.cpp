/*
 * Sets the object's world position back to `at` on enabling and late in each frame.
 */
#include "run/StayPut.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(StayPut);

const zb::FieldList& StayPut::fields() const {
  static const zb::FieldList list = zb::FieldTable<StayPut>().add("at", &StayPut::at).list();
  return list;
}

void StayPut::Pin() { transform().setPosition(at); }
