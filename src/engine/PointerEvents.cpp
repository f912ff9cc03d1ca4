#include "engine/PointerEvents.h"

#include "engine/Input.h"
#include "engine/Scene.h"

namespace zb {

namespace {
template <class F>
void eachLive(SceneObject& o, F f) {
  for (std::size_t i = 0; i < o.components().size(); ++i) {
    Component& c = *o.components()[i];
    if (c.isActiveAndEnabled()) f(c);
  }
}

// The first live component from `o` up its ancestors for which `take` says yes.
template <class F>
Component* firstTaker(SceneObject* o, F take) {
  for (; o; o = o->parent())
    for (std::size_t i = 0; i < o->components().size(); ++i) {
      Component& c = *o->components()[i];
      if (c.isActiveAndEnabled() && take(c)) return &c;
    }
  return nullptr;
}
}  // namespace

void PointerEvents::process(const Input& input) {
  const Vec2 at = input.pointerPosition();
  downHit_ = nullptr;
  if (input.pointerDown()) {
    pressed_ = downHit_ = scene_.Raycast(at);
    downAt_ = lastAt_ = at;
    dragOffered_ = false;
    if (pressed_) eachLive(*pressed_, [](Component& c) { c.OnPointerDown(); });
  }
  // Tested before the up, so a flick that moves and lifts within one frame is still a drag.
  if (pressed_ && !dragOffered_ && (at - downAt_).length() >= kDragStart) beginDrag();
  if (dragger_ && !dragger_->isActiveAndEnabled()) dragger_ = nullptr;
  if (dragger_) {
    // The first move reaches back to the down, so what is dragged stays under the finger.
    if (at.x != lastAt_.x || at.y != lastAt_.y) dragger_->OnDrag(at - lastAt_);
    lastAt_ = at;
    if (input.pointerUp()) {
      Component* was = dragger_;
      dragger_ = nullptr;
      was->OnEndDrag();
    }
  }
  if (input.pointerUp()) {
    SceneObject* was = pressed_;
    pressed_ = nullptr;
    if (was) {
      eachLive(*was, [](Component& c) { c.OnPointerUp(); });
      // The up hook may have removed or hidden things; test the hit after it.
      if (scene_.Raycast(at) == was) eachLive(*was, [](Component& c) { c.OnPointerClick(); });
    }
  }
  if (input.wheelNotches() != 0) {
    const float notches = input.wheelNotches();
    firstTaker(scene_.Raycast(input.wheelPosition()), [&](Component& c) { return c.OnScrollWheel(notches); });
  }
}

void PointerEvents::beginDrag() {
  dragOffered_ = true;
  dragger_ = firstTaker(pressed_, [](Component& c) { return c.OnBeginDrag(); });
  if (!dragger_) return;
  SceneObject* was = pressed_;
  pressed_ = nullptr;
  eachLive(*was, [](Component& c) { c.OnPointerUp(); });
}

void PointerEvents::forget(const SceneObject& object) {
  if (pressed_ && (pressed_ == &object || pressed_->isDescendantOf(object))) pressed_ = nullptr;
  if (downHit_ && (downHit_ == &object || downHit_->isDescendantOf(object))) downHit_ = nullptr;
  if (dragger_) {
    SceneObject& o = dragger_->gameObject();
    if (&o == &object || o.isDescendantOf(object)) dragger_ = nullptr;
  }
}

}  // namespace zb
