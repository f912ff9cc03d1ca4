// Turns this frame's pointer into presses on colliders: down on the front-most one, up on the
// one that went down, a click when the up hits the same object.
#pragma once

namespace zb {

class Input;
class Scene;
class SceneObject;

class PointerEvents {
 public:
  explicit PointerEvents(Scene& scene) : scene_(scene) {}
  void process(const Input& input);
  SceneObject* pressed() const { return pressed_; }
  // The object (or an ancestor of it) is going away.
  void forget(const SceneObject& object);

 private:
  Scene& scene_;
  SceneObject* pressed_ = nullptr;
};

}  // namespace zb
