/*
 * Sends copies of two templates on independent random timers. OnEnable starts one Every routine
 * for each template, and both the routines and the public operations go through Send, which
 * decides whether a copy may appear. The random generator is public and static, so other scenery
 * draws from it too.
 */
#include "run/SceneryDirector.h"

#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(SceneryDirector);

const zb::FieldList& SceneryDirector::fields() const {
  static const zb::FieldList list = zb::FieldTable<SceneryDirector>()
      .addRef("train", &SceneryDirector::train)
      .addRef("tractor", &SceneryDirector::tractor)
      .add("firstTrain", &SceneryDirector::firstTrain)
      .add("trainMin", &SceneryDirector::trainMin)
      .add("trainMax", &SceneryDirector::trainMax)
      .add("firstTractor", &SceneryDirector::firstTractor)
      .add("tractorMin", &SceneryDirector::tractorMin)
      .add("tractorMax", &SceneryDirector::tractorMax)
      .list();
  return list;
}

const zb::OpList& SceneryDirector::ops() const {
  static const zb::OpList list = zb::OpTable<SceneryDirector>()
      .add("SendTrain", &SceneryDirector::SendTrain)
      .add("SendTractor", &SceneryDirector::SendTractor)
      .list();
  return list;
}

zb::Random& SceneryDirector::random() {
  // A fixed seed gives the same sequence on each launch. The one generator is shared, so each
  // caller's draw shifts what the others get next.
  static zb::Random scenery(7);
  return scenery;
}

void SceneryDirector::OnEnable() {
  StartCoroutine(Every(&SceneryDirector::train, firstTrain, trainMin, trainMax));
  StartCoroutine(Every(&SceneryDirector::tractor, firstTractor, tractorMin, tractorMax));
}

// Takes a pointer to the member, not the object, so the template is read anew at each send.
zb::Routine SceneryDirector::Every(zb::SceneObject* SceneryDirector::*which, float first, float lo,
                                   float hi) {
  co_await zb::Wait(first);
  for (;;) {
    // A refused send is not retried early; the next attempt comes after another full random wait.
    Send(this->*which);
    co_await zb::Wait(random().range(lo, hi));
  }
}

void SceneryDirector::SendTrain() { Send(train); }
void SceneryDirector::SendTractor() { Send(tractor); }

zb::SceneObject* SceneryDirector::Send(zb::SceneObject* tmpl) {
  if (!tmpl || GameVar.place != "madang") return nullptr;
  zb::SceneObject* parent = tmpl->parent();
  // A copy still out is recognised as a sibling with the template's name, which is why copies go
  // under the same parent and take that name below. One already marked for removal does not block
  // the next.
  if (parent)
    for (const auto& c : parent->children())
      if (c.get() != tmpl && c->name == tmpl->name && !c->destroyPending()) return nullptr;
  zb::SceneObject* copy = scene().Instantiate(*tmpl, parent);
  if (!copy) return nullptr;
  copy->name = tmpl->name;  // the scene knows it as "train" or "tractor", like the template
  // The template is kept inactive, so its copy has to be switched on.
  copy->SetActive(true);
  return copy;
}
