// Scene: the component lists the frame, hit testing and drawing go through, kept in tree
// order as the tree changes.
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/TreeOrder.h"

namespace zb {

const std::vector<Component*>& Scene::liveComponents() const {
  if (orderDirty_) {
    ++listsVersion_;
    lists_ = Lists{};
    std::vector<Canvas*> canvasesAbove;
    for (const auto& r : roots_) listComponents(*r, canvasesAbove, lists_);
    orderDirty_ = false;
    hittableDirty_ = true;
    worldCamerasDirty_ = true;
  }
  return lists_.order;
}

void Scene::listComponents(SceneObject& o, std::vector<Canvas*>& canvasesAbove, Lists& into) {
  Canvas* canvas = o.GetComponent<Canvas>();  // the first one, as underCanvas asks
  if (canvas) canvasesAbove.push_back(canvas);
  for (const auto& c : o.components_) {
    into.order.push_back(c.get());
    if (c->ticks_) into.ticking.push_back(c.get());
    if (auto* cam = componentCast<Camera>(c.get())) into.cameras.push_back(cam);
    if (auto* col = componentCast<Collider>(c.get())) {
      const auto begin = static_cast<std::uint32_t>(into.colliderCanvases.size());
      into.colliderCanvases.insert(into.colliderCanvases.end(), canvasesAbove.begin(), canvasesAbove.end());
      into.colliders.push_back({col, begin, static_cast<std::uint32_t>(into.colliderCanvases.size())});
    }
  }
  for (const auto& ch : o.children_) listComponents(*ch, canvasesAbove, into);
  if (canvas) canvasesAbove.pop_back();
}

namespace {
const SceneObject& objectOf(const Component* c) { return c->gameObject(); }
const SceneObject& objectOf(const TriggerContacts::Candidate& c) { return c.collider->gameObject(); }

// Where the entries of `root`'s subtree start in a list in tree order: after every entry of an
// object before it.
template <class T>
typename std::vector<T>::iterator subtreeStart(std::vector<T>& list, const SceneObject& root,
                                               const std::vector<std::unique_ptr<SceneObject>>& roots) {
  return std::partition_point(list.begin(), list.end(),
                              [&](const T& e) { return comesBefore(objectOf(e), root, roots); });
}
}  // namespace

void Scene::unlistSubtree(const SceneObject& root) {
  worldCamerasDirty_ = true;
  if (orderDirty_) return;  // the first listing sees the tree as it is then
  auto cut = [&](auto& list) {
    auto first = subtreeStart(list, root, roots_);
    auto last = first;
    while (last != list.end() && (&objectOf(*last) == &root || objectOf(*last).isDescendantOf(root))) ++last;
    list.erase(first, last);
  };
  cut(lists_.order);
  cut(lists_.ticking);
  cut(lists_.cameras);
  cut(lists_.colliders);
  ++listsVersion_;
  hittableDirty_ = true;
}

void Scene::listSubtree(SceneObject& root) {
  worldCamerasDirty_ = true;
  if (orderDirty_) return;
  Lists part;
  // The first canvas of each ancestor, from the root down, as a listing of the whole tree has.
  std::vector<Canvas*> canvasesAbove;
  for (const SceneObject* at = root.parent(); at; at = at->parent())
    if (Canvas* c = at->GetComponent<Canvas>()) canvasesAbove.insert(canvasesAbove.begin(), c);
  listComponents(root, canvasesAbove, part);
  // The part's canvas ranges move to the end of the shared list; ranges of colliders gone stay
  // behind there until the list is made anew from the live ones.
  std::vector<Canvas*>& canvases = lists_.colliderCanvases;
  const auto shift = static_cast<std::uint32_t>(canvases.size());
  canvases.insert(canvases.end(), part.colliderCanvases.begin(), part.colliderCanvases.end());
  for (TriggerContacts::Candidate& c : part.colliders) {
    c.canvasBegin += shift;
    c.canvasEnd += shift;
  }
  auto put = [&](auto& list, auto& entries) {
    if (!entries.empty()) list.insert(subtreeStart(list, root, roots_), entries.begin(), entries.end());
  };
  put(lists_.order, part.order);
  put(lists_.ticking, part.ticking);
  put(lists_.cameras, part.cameras);
  put(lists_.colliders, part.colliders);
  if (canvases.size() > 4 * lists_.colliders.size() + 256) {
    std::vector<Canvas*> packed;
    for (TriggerContacts::Candidate& c : lists_.colliders) {
      const auto begin = static_cast<std::uint32_t>(packed.size());
      packed.insert(packed.end(), canvases.begin() + c.canvasBegin, canvases.begin() + c.canvasEnd);
      c.canvasBegin = begin;
      c.canvasEnd = static_cast<std::uint32_t>(packed.size());
    }
    canvases = std::move(packed);
  }
  ++listsVersion_;
  hittableDirty_ = true;
}

}  // namespace zb
