// The one way the ending picture is shown: once per saved game, after the game is complete.
#include "engine/SceneObject.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

void UIManager::CheckEnding() {
  if (!GameVar.GAME_COMPLETE || GameVar.SHOW_ENDING) return;
  GameVar.SHOW_ENDING = true;
  if (Ending) Ending->SetActive(true);
}
