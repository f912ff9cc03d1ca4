// Finding an object by its name anywhere below a root, for pieces whose place in the layout is
// not fixed (the hero's outfit, the HUD parts the ride controller talks to).
#pragma once

#include <string_view>

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace ride {

// The first descendant of `root` (not root itself) named `name`, depth first; nullptr if none.
inline zb::SceneObject* findNamed(const zb::SceneObject& root, std::string_view name) {
  for (const auto& c : root.children()) {
    if (c->name == name) return c.get();
    if (zb::SceneObject* found = findNamed(*c, name)) return found;
  }
  return nullptr;
}

// The first object of the scene named `name`, roots included.
inline zb::SceneObject* findNamed(const zb::Scene& scene, std::string_view name) {
  for (const auto& r : scene.roots()) {
    if (r->name == name) return r.get();
    if (zb::SceneObject* found = findNamed(*r, name)) return found;
  }
  return nullptr;
}

}  // namespace ride
