/*
 * Chooses the word by the object's exact name on enabling; other names leave the text alone.
 */
#include "shell/rock.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(rock);

void rock::OnEnable() {
  const std::string& n = gameObject().name;
  if (n == "success(Clone)")
    SetText(GameVar.Translate("강화성공"));
  else if (n == "fail(Clone)")
    SetText(GameVar.Translate("강화실패"));
}
