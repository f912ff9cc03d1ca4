/*
 * Switches the yard's objects to match what GameVar says is owned or hired, and runs the dog's
 * bark timer. OnEnable brings both displays up to date; SetItems and SetFr can also be called by
 * name after a change.
 */
#include "progress/ItemManager.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(ItemManager);

namespace {

// The yard object of stat item k = index + 2.
constexpr const char* kYardObjects[] = {"cat",  "cloth", "dog",   "flower_1",
                                        "flower_2", "nan", "stick", "trash"};
// An item kind, not an index: kind 4 is kYardObjects[2], "dog".
constexpr int kDog = 4;

}  // namespace

const zb::FieldList& ItemManager::fields() const {
  static const zb::FieldList list = zb::FieldTable<ItemManager>()
                                        .add("bark_first", &ItemManager::bark_first)
                                        .add("bark_period", &ItemManager::bark_period)
                                        .list();
  return list;
}

const zb::OpList& ItemManager::ops() const {
  static const zb::OpList list = zb::OpTable<ItemManager>()
                                     .add("SetItems", &ItemManager::SetItems)
                                     .add("SetFr", &ItemManager::SetFr)
                                     .add("Bark", &ItemManager::Bark)
                                     .list();
  return list;
}

void ItemManager::OnEnable() {
  SetItems();
  SetFr();
  // The check keeps a second timer from starting when the yard is enabled again. By default the
  // calls come at 30, 80, 130 s.
  if (!IsInvoking("Bark")) InvokeRepeating("Bark", bark_first, bark_period);
}

void ItemManager::SetItems() {
  // Kinds 2 to 9 match the eight names; the booster, kind 1, has no yard object.
  for (int k = 2; k <= 9; ++k)
    if (GameVar.item_num[k] > 0)
      if (zb::SceneObject* o = gameObject().child(kYardObjects[k - 2])) o->SetActive(true);
}

void ItemManager::SetFr() {
  const bool hired[] = {GameVar.FR_1, GameVar.FR_2, GameVar.FR_3};
  for (int i = 0; i < 3; ++i)
    if (zb::SceneObject* o = gameObject().child("fr_" + std::to_string(i + 1) + "_obj"))
      o->SetActive(hired[i]);
}

void ItemManager::Bark() {
  // Tested at each call, so a dog drawn later barks without restarting the timer.
  if (GameVar.item_num[kDog] > 0 && GameVar.place == "madang") SoundManager::Play(scene(), "dog");
}
