/*
 * Keeps a tree node, its components and the scene's component lists in step. A change of parent or
 * components makes the scene drop the subtree's list entries and list them afresh, then refresh
 * activity. Lookups walk the child and parent pointers directly, while renames and moves stamp new
 * versions up the tree so that remembered lookups can be seen to be stale.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Scene.h"
#include "engine/ScrollList.h"
#include "engine/Sprite.h"

namespace zb {

namespace {
template <class T>
std::uint16_t roleIf(Component& c) {
  // The cast also accepts derived classes, so a subclass of Collider plays the Collider role.
  return dynamic_cast<T*>(&c) ? kRoleOf<T> : 0;
}

std::uint16_t rolesOf(Component& c) {
  return roleIf<Collider>(c) | roleIf<Canvas>(c) | roleIf<Sprite>(c) | roleIf<Image>(c) |
         roleIf<Label>(c) | roleIf<Particles>(c) | roleIf<Camera>(c) | roleIf<Button>(c) |
         roleIf<Animator>(c) | roleIf<AudioSource>(c) | roleIf<ScrollList>(c);
}
}  // namespace

SceneObject::SceneObject(Scene& scene, std::string n)
    : name(this, std::move(n)), scene_(&scene), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::subtreeChanged() {
  // One counter for every object: a version is never handed out twice, even to an object
  // made where a removed one was.
  static std::uint64_t changes = 0;
  // Counting before use makes the first version 1, leaving 0 for objects that have not changed
  // yet.
  ++changes;
  for (SceneObject* o = this; o; o = o->parent_) o->subtreeVersion_ = changes;
}

ObjectName& ObjectName::rename(std::string_view text) {
  std::string::assign(text);
  // Find goes by name, so a rename can change its answer for this object's ancestors; a name
  // without an owner has nobody to tell.
  if (owner_) owner_->subtreeChanged();
  return *this;
}

ObjectName& ObjectName::operator+=(std::string_view more) {
  std::string::append(more);
  if (owner_) owner_->subtreeChanged();
  return *this;
}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_->refreshActivity(*this);
}

SceneObject* SceneObject::child(std::string_view childName) const {
  for (const auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

// Follows the first child of each name and does not go back to try a namesake. "kan/img" looks up
// "kan", then "img"; an empty path gives this object itself.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  while (at && !path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Skipping empty parts makes "/a//b/" the same as "a/b".
    if (part.empty()) continue;
    at = at->child(part);
  }
  return const_cast<SceneObject*>(at);
}

// The walk starts at the parent, so an object is not its own descendant; setParent tests for that
// case separately.
bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

std::string SceneObject::path() const {
  std::string p = name;
  for (const SceneObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
  return p;
}

void SceneObject::setParent(SceneObject* newParent) {
  if (newParent == parent_) return;
  // A cycle would orphan the subtree; refuse it.
  if (newParent && (newParent == this || newParent->isDescendantOf(*this))) return;
  // Must come before detach: the entries are found by the subtree's position in the tree, which is
  // still the old one here.
  scene_->unlistSubtree(*this);
  std::unique_ptr<SceneObject> self = scene_->detach(*this);
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
    newParent->subtreeChanged();
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  scene_->treeChanged();
  // Needs the object already in its new place, since the ancestors' canvases and the insertion
  // point are read from there.
  scene_->listSubtree(*this);
  scene_->refreshActivity(*this);
}

Component* SceneObject::attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  raw->roles_ = rolesOf(*raw);
  // Without its bit here, GetComponent would return nullptr for the new component's engine class
  // without looking at the components.
  componentRoles_ |= raw->roles_;
  components_.push_back(std::move(component));
  scene_->treeChanged();
  // Joins the lists now unless its object is being built, which lists it as it wakes. The
  // object's whole subtree is listed again: a new canvas changes its colliders' canvases.
  if (scene_->hooksHeld_ == 0) {
    scene_->unlistSubtree(*this);
    scene_->listSubtree(*this);
  }
  scene_->refreshComponent(*raw);
  return raw;
}

Component* SceneObject::componentByClassName(std::string_view className) const {
  for (const auto& c : components_)
    if (className == c->className()) return c.get();
  return nullptr;
}

bool SceneObject::callBound(std::string_view op, const std::string& argument) {
  bool ran = false;
  // Index loop: the operation may add components to this object.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // The reference survives growth of components_, because the vector moves only the owning
    // pointers.
    Component& c = *components_[i];
    const OpInfo* info = findOp(c.ops(), op);
    if (!info) continue;
    std::vector<std::string> args;
    if (info->params.size() == 1) args.push_back(argument);
    // The call stands before the ||, so later components still run after one has succeeded.
    ran = c.call(op, args) || ran;
  }
  return ran;
}

}  // namespace zb
