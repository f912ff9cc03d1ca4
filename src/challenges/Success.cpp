/*
 * Picks the result's buttons by place alone; every button is listed either way, with its own shown
 * flag.
 */
#include "challenges/Success.h"

#include "engine/ComponentRegistry.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(Success);

std::vector<DelayedButtons::ButtonShown> Success::Buttons() const {
  const bool race = GameVar.place == "race";
  return {{"ok", race}, {"success_get", !race}, {"success_get_3", !race}};
}
