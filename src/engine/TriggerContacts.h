// Contacts between world colliders, checked at every physics step: when two overlapping
// rectangles (at least one of them a trigger) start or stop touching, the components of both
// objects hear OnTriggerEnter2D / OnTriggerExit2D with the other collider.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace zb {

class Canvas;
class Collider;

class TriggerContacts {
 public:
  // A collider and the first Canvas of each object from its own up to its root, as the range
  // [canvasBegin, canvasEnd) of a list handed with it: it is a UI collider while one is enabled.
  struct Candidate {
    Collider* collider;
    std::uint32_t canvasBegin = 0;
    std::uint32_t canvasEnd = 0;
  };
  // `colliders`: this frame's colliders in tree order (live or not). `canvases` backs their
  // ranges; nullptr when the tree has changed since they were listed, and the tree is asked.
  void step(const std::vector<Candidate>& colliders, const std::vector<Canvas*>* canvases);
  // The collider is going away: its contacts end without a call.
  void forget(const Collider& collider);
  std::size_t contactCount() const { return touching_.size(); }

 private:
  // In the tree order of the step that found them, so hooks run in a repeatable order.
  std::vector<std::pair<Collider*, Collider*>> touching_;
  // Scratch lists kept between steps so a step allocates nothing.
  struct Box {
    Collider* collider;
    Rect world;
  };
  std::vector<Box> boxes_;
  std::vector<std::pair<Collider*, Collider*>> now_, entered_, left_;
};

}  // namespace zb
