/*
 * Registers the message capsule as a component; its behaviour is TextPopup's.
 */
#include "shell/CtrMessage.h"

#include "engine/ComponentRegistry.h"

ZB_REGISTER_COMPONENT(CtrMessage);
