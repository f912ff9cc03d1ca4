// Tree order: depth first, children in order, roots in the order the scene holds them. The
// component lists, hit testing and drawing all sort by it.
#pragma once

#include <memory>
#include <vector>

namespace zb {

class SceneObject;

// Whether `a` comes before `b` in tree order.
bool comesBefore(const SceneObject& a, const SceneObject& b,
                 const std::vector<std::unique_ptr<SceneObject>>& roots);

}  // namespace zb
