/*
 * Converts between object pointers and their path texts, and gives the templates in the header
 * access to components and their objects. A leading slash hands the whole path to the scene; any
 * other path is walked step by step from the holder's object.
 */
#include "engine/ObjectRef.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace zb {

std::string referencePath(const SceneObject* target) {
  return target ? "/" + target->path() : std::string();
}

bool resolveReference(const Component& holder, std::string_view path, SceneObject*& out) {
  if (path.empty()) {
    out = nullptr;
    return true;
  }
  SceneObject* at = nullptr;
  if (path.front() == '/') {
    at = holder.scene().find(path);
  } else {
    at = &holder.gameObject();
    while (at && !path.empty()) {
      auto slash = path.find('/');
      std::string_view part = path.substr(0, slash);
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
      // Empty and "." parts stay in place, so "a//b" and "./a/b" both reach what "a/b" does.
      if (part.empty() || part == ".") continue;
      at = part == ".." ? at->parent() : at->child(part);
    }
  }
  if (!at) return false;
  out = at;
  return true;
}

namespace detail {
SceneObject* objectOf(const Component& component) { return &component.gameObject(); }
const std::vector<std::unique_ptr<Component>>& componentsOf(const SceneObject& object) {
  return object.components();
}
}  // namespace detail

}  // namespace zb
