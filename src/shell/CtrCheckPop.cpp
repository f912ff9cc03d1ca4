/*
 * Registers the component by name; its behaviour comes from TextPopup.
 */
#include "shell/CtrCheckPop.h"

#include "engine/ComponentRegistry.h"

ZB_REGISTER_COMPONENT(CtrCheckPop);
