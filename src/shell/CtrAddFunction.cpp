/*
 * Offers Show and Hide as named ops that set the active state of the component's own object;
 * repeating either changes nothing further.
 */
#include "shell/CtrAddFunction.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(CtrAddFunction);

const zb::OpList& CtrAddFunction::ops() const {
  static const zb::OpList list =
      zb::OpTable<CtrAddFunction>().add("Show", &CtrAddFunction::Show).add("Hide", &CtrAddFunction::Hide).list();
  return list;
}

void CtrAddFunction::Show() { gameObject().SetActive(true); }

void CtrAddFunction::Hide() { gameObject().SetActive(false); }
