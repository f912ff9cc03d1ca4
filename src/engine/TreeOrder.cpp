#include "engine/TreeOrder.h"

#include "engine/SceneObject.h"

namespace zb {

bool comesBefore(const SceneObject& a, const SceneObject& b,
                 const std::vector<std::unique_ptr<SceneObject>>& roots) {
  if (&a == &b) return false;
  if (b.isDescendantOf(a)) return true;
  if (a.isDescendantOf(b)) return false;
  // The two ancestors, one on each side, whose parents are the same (or which are both roots).
  const SceneObject* x = &a;
  for (; x->parent() && !b.isDescendantOf(*x->parent()); x = x->parent()) {}
  const SceneObject* y = &b;
  for (; y->parent() != x->parent(); y = y->parent()) {}
  const auto& siblings = x->parent() ? x->parent()->children() : roots;
  for (const auto& s : siblings) {
    if (s.get() == x) return true;
    if (s.get() == y) return false;
  }
  return false;
}

}  // namespace zb
