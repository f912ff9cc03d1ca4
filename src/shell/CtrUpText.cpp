/*
 * Registers the rising text; its motion and removal are FloatingText's.
 */
#include "shell/CtrUpText.h"

#include "engine/ComponentRegistry.h"

ZB_REGISTER_COMPONENT(CtrUpText);
