/*
 * Switches on the numbered child objects. Start sets a timer that counts auto_index up to
 * GameVar.bupum_index, one child a tick, while SetPart shows only the child at that index.
 */
#include "run/BupumManager.h"

#include <string>

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/SceneObject.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(BupumManager);

const zb::FieldList& BupumManager::fields() const {
  static const zb::FieldList list = zb::FieldTable<BupumManager>()
      .addRef("ShakeAni", &BupumManager::ShakeAni)
      .add("auto_index", &BupumManager::auto_index)
      .list();
  return list;
}

const zb::OpList& BupumManager::ops() const {
  static const zb::OpList list = zb::OpTable<BupumManager>()
      .add("SetPart", &BupumManager::SetPart)
      .add("AutoSetPart", &BupumManager::AutoSetPart)
      .list();
  return list;
}

zb::SceneObject* BupumManager::part(int number) const {
  return gameObject().child(std::to_string(number));
}

void BupumManager::Start() {
  // With a count of 0 the timer must not start, because its first tick would show part 1 before
  // the end test.
  if (GameVar.bupum_index > 0 && !IsInvoking("AutoSetPart"))
    InvokeRepeating("AutoSetPart", 0.1, 0.1);
}

void BupumManager::AutoSetPart() {
  ++auto_index;
  if (zb::SceneObject* p = part(auto_index)) p->SetActive(true);
  // A saved count beyond the last part still ends the fly-in.
  if (auto_index >= GameVar.bupum_index) {
    // With a count of 3 the third tick shows part 3, then resets the index and stops the timer.
    auto_index = 0;
    CancelInvoke("AutoSetPart");
  }
}

void BupumManager::SetPart() {
  if (zb::SceneObject* p = part(GameVar.bupum_index)) p->SetActive(true);
}
