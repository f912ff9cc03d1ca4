/*
 * Registers ConsoleProbe with the engine's component registry, outside the header.
 */
#include "app/ConsoleProbe.h"

#include "engine/ComponentRegistry.h"

ZB_REGISTER_COMPONENT(ConsoleProbe);
