// A node of the scene tree: name, tag, activity, transform, components and children.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectName.h"
#include "engine/Transform.h"

namespace zb {

class Scene;

class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  ObjectName name;
  std::string tag;
  std::string layer;  // free label from the scene file ("UI"); the engine does not read it

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every ancestor active.
  bool activeInHierarchy() const;
  // Runs OnEnable / OnDisable of the components whose activity changes: this object's first,
  // then its descendants', depth first in child order.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  SceneObject* child(std::string_view childName) const;
  // A descendant by a path of child names, "kan/img"; nullptr when any step is missing.
  SceneObject* Find(std::string_view path) const;
  // Moves this object under another parent (nullptr: a root), keeping its local transform.
  void setParent(SceneObject* newParent);
  bool isDescendantOf(const SceneObject& ancestor) const;
  // Names from the root down, "Canvas/hud/coin".
  std::string path() const;
  bool destroyPending() const { return destroyPending_; }
  // Moves on whenever an object at or below this one is added, removed, moved or renamed (not
  // when one is shown, hidden or given components): finds by child path from here hold while
  // it stays the same.
  std::uint64_t subtreeVersion() const { return subtreeVersion_; }

  template <class T>
  T* AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = makeComponent<T>();
    T* raw = owned.get();
    attach(std::move(owned));
    return raw;
  }
  // Attaches a component made elsewhere (scene files create them by class name).
  Component* attach(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    // An engine class none of its components is: known without a look at them.
    if constexpr (kRoleOf<std::remove_cv_t<T>> != 0)
      if (!(componentRoles_ & kRoleOf<std::remove_cv_t<T>>)) return nullptr;
    for (const auto& c : components_)
      if (auto* t = componentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = componentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    return firstInSubtree<T>(includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  Component* componentByClassName(std::string_view className) const;
  // Runs `op` on every component here that has it, handing `argument` to an operation that
  // takes one argument (buttons and animation events bind this way). False when none ran.
  bool callBound(std::string_view op, const std::string& argument = {});
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    collectInSubtree(out, includeInactive);
  }
  // The walks below an object known to be active (or with inactive ones asked for): a child
  // is then active in the hierarchy when it is active itself, with no climb to the root.
  template <class T>
  T* firstInSubtree(bool includeInactive) const {
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
      if (includeInactive || ch->activeSelf_)
        if (auto* t = ch->template firstInSubtree<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void collectInSubtree(std::vector<T*>& out, bool includeInactive) const {
    for (const auto& c : components_)
      if (auto* t = componentCast<T>(c.get())) out.push_back(t);
    for (const auto& ch : children_)
      if (includeInactive || ch->activeSelf_) ch->collectInSubtree(out, includeInactive);
  }

  friend class ObjectName;
  // This object's subtree changed: it and every ancestor move on.
  void subtreeChanged();

  Scene* scene_;
  Transform transform_;
  std::uint64_t subtreeVersion_ = 0;
  std::uint16_t componentRoles_ = 0;  // every engine role one of its components plays
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Shows or hides an object the scene may have left unset.
inline void SetShown(SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace zb
