#include "state/SaveRoutine.h"

#include "engine/ComponentRegistry.h"
#include "state/GameVar.h"

const zb::OpList& SaveRoutine::ops() const {
  static const zb::OpList list =
      zb::OpTable<SaveRoutine>().add("SaveCall", &SaveRoutine::SaveCall).list();
  return list;
}

void SaveRoutine::SaveCall() {
  // An inactive object runs no routines; saving at once beats not saving.
  if (!StartCoroutine(SaveNextFrame())) GameVar.Save();
}

zb::Routine SaveRoutine::SaveNextFrame() {
  co_await zb::NextFrame();
  GameVar.Save();
}

ZB_REGISTER_COMPONENT(SaveRoutine);
