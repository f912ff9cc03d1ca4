/*
 * Shows the pieces that the item level has reached and switches their effects with the game
 * manager's rocket events. Awake looks the effects up once and adds both handlers under this
 * component's token, while the level is read again on each enabling.
 */
#include "run/Booster.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/GameManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(Booster);

const zb::OpList& Booster::ops() const {
  static const zb::OpList list = zb::OpTable<Booster>()
      .add("SetBooster", &Booster::SetBooster)
      .add("RocketShoot", &Booster::RocketShoot)
      .add("RocketEnd", &Booster::RocketEnd)
      .list();
  return list;
}

void Booster::Awake() {
  for (int i = 0; i < 4; ++i)
    effects[i] = gameObject().Find("item/" + std::to_string(i + 1) + "/effect");
  scene().FindByTag(aGameManager, "gamemanager");
  if (aGameManager) {
    aGameManager->aRocketEvent.Add(listening_, [this] { RocketShoot(); });
    aGameManager->aRocketEndEvent.Add(listening_, [this] { RocketEnd(); });
  }
}

void Booster::OnEnable() { SetBooster(); }

void Booster::SetBooster() {
  const int lv = GameVar.item_lv[1];
  // Piece i + 1 needs a level above i: level 2 shows pieces 1 and 2, level 0 none.
  for (int i = 0; i < 4; ++i)
    if (zb::SceneObject* piece = gameObject().Find("item/" + std::to_string(i + 1)))
      piece->SetActive(lv > i);
}

void Booster::ShowEffects(bool on) {
  for (zb::SceneObject* e : effects)
    if (e) e->SetActive(on);
}
void Booster::RocketShoot() { ShowEffects(true); }
void Booster::RocketEnd() { ShowEffects(false); }
