/*
 * Names both buttons as shown, whatever the state of the run.
 */
#include "challenges/win.h"

#include "engine/ComponentRegistry.h"

ZB_REGISTER_COMPONENT(win);

std::vector<DelayedButtons::ButtonShown> win::Buttons() const { return {{"win_get", true}, {"win_get_3", true}}; }
