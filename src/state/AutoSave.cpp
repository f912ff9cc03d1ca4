#include "state/AutoSave.h"

#include "engine/ComponentRegistry.h"
#include "state/GameVar.h"

const zb::FieldList& AutoSave::fields() const {
  static const zb::FieldList list =
      zb::FieldTable<AutoSave>().add("interval", &AutoSave::interval).list();
  return list;
}

const zb::OpList& AutoSave::ops() const {
  static const zb::OpList list = zb::OpTable<AutoSave>().add("SaveNow", &AutoSave::SaveNow).list();
  return list;
}

void AutoSave::SaveNow() { GameVar.Save(); }

// Game time: a paused game changes nothing worth saving, and pausing saves on its own.
void AutoSave::OnEnable() { InvokeRepeating("SaveNow", interval, interval); }

void AutoSave::OnDisable() { CancelInvoke("SaveNow"); }

ZB_REGISTER_COMPONENT(AutoSave);
