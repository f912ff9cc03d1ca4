#include "progress/madang_place.h"

#include "engine/ComponentRegistry.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(madang_place);

const zb::OpList& madang_place::ops() const {
  static const zb::OpList list = zb::OpTable<madang_place>().add("Setting", &madang_place::Setting).list();
  return list;
}

void madang_place::OnEnable() { Setting(); }

void madang_place::Setting() {
  GameVar.calurate_earn_exp_total();
  GameVar.calurate_earn_gold_total();
}
