// Turns this frame's pointer into presses on colliders: down on the front-most one, up on the
// one that went down, a click when the up hits the same object.
//
// Drags: once a held pointer has travelled kDragStart pixels from where it went down, the
// press is offered as a drag to the pressed object's components, then its ancestors'. The
// first that takes it (OnBeginDrag) gets the moves and the end; the press ends at once with
// an up and never clicks, so dragging a list never presses the row under the finger. A press
// nobody takes as a drag stays a press. The wheel's notches go the same way up from the
// object under the wheel to the first component that takes them.
#pragma once

#include "engine/Geometry.h"

namespace zb {

class Component;
class Input;
class Scene;
class SceneObject;

class PointerEvents {
 public:
  static constexpr float kDragStart = 12;  // canvas pixels

  explicit PointerEvents(Scene& scene) : scene_(scene) {}
  void process(const Input& input);
  SceneObject* pressed() const { return pressed_; }
  // What this frame's pointer down landed on; nullptr without a down this frame or a hit.
  SceneObject* downHit() const { return downHit_; }
  Component* dragging() const { return dragger_; }
  // The object (or an ancestor of it) is going away.
  void forget(const SceneObject& object);

 private:
  void beginDrag();

  Scene& scene_;
  SceneObject* pressed_ = nullptr;
  SceneObject* downHit_ = nullptr;
  Component* dragger_ = nullptr;
  Vec2 downAt_, lastAt_;
  bool dragOffered_ = false;
};

}  // namespace zb
