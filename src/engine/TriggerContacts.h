// Contacts between world colliders, checked at every physics step: when two overlapping
// rectangles (at least one of them a trigger) start or stop touching, the components of both
// objects hear OnTriggerEnter2D / OnTriggerExit2D with the other collider.
#pragma once

#include <utility>
#include <vector>

namespace zb {

class Collider;
class Component;
class SceneObject;

class TriggerContacts {
 public:
  // `components`: this frame's components in tree order.
  void step(const std::vector<Component*>& components);
  // The collider is going away: its contacts end without a call.
  void forget(const Collider& collider);
  std::size_t contactCount() const { return touching_.size(); }

 private:
  // In the tree order of the step that found them, so hooks run in a repeatable order.
  std::vector<std::pair<Collider*, Collider*>> touching_;
};

}  // namespace zb
