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
}  // namespace

void PointerEvents::process(const Input& input) {
  if (input.pointerDown()) {
    pressed_ = scene_.Raycast(input.pointerPosition());
    if (pressed_) eachLive(*pressed_, [](Component& c) { c.OnPointerDown(); });
  }
  if (input.pointerUp()) {
    SceneObject* was = pressed_;
    pressed_ = nullptr;
    if (!was) return;
    eachLive(*was, [](Component& c) { c.OnPointerUp(); });
    // The up hook may have removed or hidden things; test the hit after it.
    if (scene_.Raycast(input.pointerPosition()) == was)
      eachLive(*was, [](Component& c) { c.OnPointerClick(); });
  }
}

void PointerEvents::forget(const SceneObject& object) {
  if (pressed_ && (pressed_ == &object || pressed_->isDescendantOf(object))) pressed_ = nullptr;
}

}  // namespace zb
