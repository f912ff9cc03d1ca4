// Scene: the tree — making, finding, copying and removing objects, messages, scene loads.
#include "engine/Scene.h"

#include <algorithm>
#include <map>

#include "engine/AssetDir.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/DrawList.h"
#include "engine/PointerEvents.h"
#include "engine/PrefabLibrary.h"
#include "engine/SceneBuilder.h"

namespace zb {

Scene::Scene(AudioBackend* audio)
    : audio_(audio ? audio : &nullAudio_),
      prefabs_(std::make_unique<PrefabLibrary>(gameAssetDir())),
      pointerEvents_(std::make_unique<PointerEvents>(*this)),
      assetDir_(gameAssetDir()) {}

// In a frame clear() only notes the request, so the flag is dropped first. Clearing here lets
// OnDisable and OnDestroy run while the scheduler, contacts and other members still exist.
Scene::~Scene() {
  inFrame_ = false;
  clear();
}

// The backend is not owned and must outlive its use here; null falls back to the scene's own
// nullAudio_, so audio() has something to refer to.
void Scene::setAudio(AudioBackend* audio) { audio_ = audio ? audio : &nullAudio_; }

void Scene::setAssetDir(std::string dir) {
  assetDir_ = std::move(dir);
  prefabs_->setAssetDir(assetDir_);
}

// The tree owns the object; the returned pointer is good until the object is destroyed. No
// life-cycle hook is run from here.
SceneObject* Scene::createObject(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* raw = owned.get();
  raw->parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(owned));
    parent->subtreeChanged();
  } else {
    roots_.push_back(std::move(owned));
  }
  treeChanged();
  return raw;
}

SceneObject* Scene::find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (const auto& r : roots_) {
    // Roots may share a name: when one lacks the rest of the path, the next is tried.
    // "Canvas/hud/coin" looks for "hud/coin" under each root named Canvas.
    if (r->name != first) continue;
    if (SceneObject* found = r->Find(rest)) return found;
  }
  return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  forEachObject([&](SceneObject& o) {
    if (!found && o.tag == tag && o.activeInHierarchy()) found = &o;
  });
  return found;
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  forEachObject([&](SceneObject& o) {
    if (o.tag == tag && o.activeInHierarchy()) out.push_back(&o);
  });
  return out;
}

SceneObject* Scene::Instantiate(std::string_view prefab, SceneObject* parent, std::string* error) {
  SceneBuilder builder(*this);
  SceneObject* made = builder.buildPrefab(prefab, parent, error);
  if (!made) return nullptr;
  // Renamed before waking, so Awake and OnEnable already see the final name.
  made->name += "(Clone)";
  wake(*made);
  return made;
}

// Copies in two passes: first the objects and plain fields, with object references only noted,
// then the references. A reference may point at something copied later in the walk, so it can't be
// settled on the way. Hooks are held throughout and run from wake() once everything is in place.
SceneObject* Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
  struct RefCopy {
    Component* to;
    const FieldInfo* field;
    int index;
    SceneObject* target;
  };
  std::map<const SceneObject*, SceneObject*> copies;
  std::vector<RefCopy> refs;
  bool ok = true;
  ++hooksHeld_;
  auto copyTree = [&](auto& self, const SceneObject& from, SceneObject* under) -> SceneObject* {
    SceneObject* to = createObject(from.name, under);
    copies[&from] = to;
    to->tag = from.tag;
    to->layer = from.layer;
    to->activeSelf_ = from.activeSelf_;
    to->transform_.localPosition = from.transform_.localPosition;
    to->transform_.localRotation = from.transform_.localRotation;
    to->transform_.localScale = from.transform_.localScale;
    for (const auto& c : from.components_) {
      std::unique_ptr<Component> made = ComponentRegistry::instance().create(c->className());
      if (!made) {
        // One component the registry can't make fails the whole copy; the walk still finishes, and
        // the partial tree is removed below.
        ok = false;
        continue;
      }
      Component* copy = to->attach(std::move(made));
      copy->enabled_ = c->enabled_;
      for (const FieldInfo& f : c->fields()) {
        if (f.kind == ValueKind::Object) {
          if (f.target && f.retarget)
            for (int i = 0; i < std::max(f.length, 1); ++i)
              refs.push_back({copy, &f, i, f.target(c.get(), i)});
          continue;
        }
        // A length below 1 still gives one round, at index 0.
        for (int i = 0; i < std::max(f.length, 1); ++i) f.set(copy, i, f.get(c.get(), i));
      }
    }
    for (const auto& ch : from.children_) self(self, *ch, to);
    return to;
  };
  SceneObject* root = copyTree(copyTree, original, parent);
  root->name += "(Clone)";
  for (const RefCopy& r : refs) {
    auto it = copies.find(r.target);
    // A target inside the original maps to its copy; one outside it, or null, is not in the map
    // and is kept as it is.
    r.field->retarget(r.to, r.index, it != copies.end() ? it->second : r.target);
  }
  --hooksHeld_;
  if (!ok) {
    destroyNow(*root);
    return nullptr;
  }
  wake(*root);
  return root;
}

void Scene::Destroy(SceneObject* object, double delay) {
  if (!object) return;
  // Written this way, zero, negative and NaN delays all mean now. The object is flagged at once
  // but stays in the tree until the queue runs; a delayed one is not flagged yet. At time 10 a
  // delay of 0.5 gives a due time of 10.5.
  if (!(delay > 0)) {
    delay = 0;
    object->destroyPending_ = true;
  }
  destroyQueue_.push_back({object, time_.time + delay});
}

void Scene::clear() {
  if (inFrame_) {
    clearPending_ = true;
    return;
  }
  clearPending_ = false;
  staged_.reset();
  while (!roots_.empty()) destroyNow(*roots_.back());
  destroyQueue_.clear();
  scheduler_.clear();
  sceneName_.clear();
}

// The object must be in its parent's children or in roots_, as the search result is used
// unchecked. Ownership is moved out before the erase, which would otherwise delete the object.
std::unique_ptr<SceneObject> Scene::detach(SceneObject& object) {
  auto& list = object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  std::unique_ptr<SceneObject> owned = std::move(*it);
  list.erase(it);
  if (object.parent_) object.parent_->subtreeChanged();
  object.parent_ = nullptr;
  treeChanged();
  return owned;
}

// Works in full passes over the subtree: flag every object, disable every component, then run
// OnDestroy, so each OnDestroy comes after all the OnDisable calls. The references kept elsewhere
// go next, and the memory last.
void Scene::destroyNow(SceneObject& object) {
  std::vector<SceneObject*> subtree;
  auto collect = [&](SceneObject& o) { subtree.push_back(&o); };
  visit(object, collect);
  for (SceneObject* o : subtree) o->destroyPending_ = true;
  for (SceneObject* o : subtree)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      // Read before setLive takes the component down, as only one that was live gets OnDisable.
      const bool wasLive = c.live_;
      setLive(c, false);
      if (wasLive && hooksHeld_ == 0) c.OnDisable();
    }
  for (SceneObject* o : subtree)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      // Keeps OnDestroy from running twice on a component; one that never awoke gets none.
      if (c.destroyed_) continue;
      c.destroyed_ = true;
      if (c.awoken_) c.OnDestroy();
      // After OnDestroy, so timers and routines that hook started for this component go too.
      scheduler_.cancelInvokes(c);
      scheduler_.stopAll(c);
      if (auto* col = componentCast<Collider>(&c)) contacts_.forget(*col);
    }
  pointerEvents_->forget(object);
  // Must run while the subtree is intact, as it asks each queued object about its ancestors. An
  // entry left behind would point at freed memory.
  std::erase_if(destroyQueue_, [&](const PendingDestroy& d) {
    return d.object == &object || d.object->isDescendantOf(object);
  });
  unlistSubtree(object);
  std::unique_ptr<SceneObject> owned = detach(object);
  owned.reset();
}

// Searches from the start each round, because destroyNow erases entries and hooks may queue more,
// either of which spoils iterators. Something a hook destroys without delay therefore goes in this
// same call.
void Scene::runDestroyQueue() {
  for (;;) {
    auto it = std::find_if(destroyQueue_.begin(), destroyQueue_.end(), [&](const PendingDestroy& d) {
      return d.due <= time_.time + kDueSlack;
    });
    if (it == destroyQueue_.end()) break;
    SceneObject* object = it->object;
    destroyQueue_.erase(it);
    destroyNow(*object);
  }
}

bool Scene::SendMessage(SceneObject* target, std::string_view op,
                        const std::vector<std::string>& args, std::string* result,
                        std::string* error) {
  if (!target) {
    if (error) *error = "no target object for " + std::string(op);
    return false;
  }
  if (!target->activeInHierarchy()) {
    if (error) *error = target->path() + " is inactive";
    return false;
  }
  bool ran = false;
  for (std::size_t i = 0; i < target->components_.size(); ++i) {
    Component& c = *target->components_[i];
    if (!findOp(c.ops(), op)) continue;
    // The first failure ends the call, but components before it have already run the operation and
    // are not undone.
    if (!c.call(op, args, result, error)) return false;
    ran = true;
  }
  if (!ran && error) *error = target->path() + " has no operation " + std::string(op);
  return ran;
}

// Only one request is held: a later name replaces an earlier one.
void Scene::LoadScene(std::string name) { pendingLoad_ = std::move(name); }

bool Scene::loadSceneNow(const std::string& name, std::string* error) {
  // Here true means only that the load was requested; the file has not been read yet.
  if (inFrame_) {
    LoadScene(name);
    return true;
  }
  // The old roots are noted before building, since the new ones join the same list. They are
  // removed only once the new tree stands, so a failed build costs nothing, and the new objects
  // wake after the old are gone.
  std::vector<SceneObject*> old;
  for (const auto& r : roots_) old.push_back(r.get());
  std::vector<SceneObject*> fresh;
  if (staged_ && stagedName_ == name) {
    takeStaged(fresh);
  } else {
    staged_.reset();
    SceneBuilder builder(*this);
    std::string why;
    if (!builder.buildScene(assetDir_ + "/scenes/" + name + ".json", fresh, &why)) {
      lastLoadError_ = why;
      if (error) *error = why;
      return false;
    }
  }
  lastLoadError_.clear();
  for (SceneObject* o : old) destroyNow(*o);
  destroyQueue_.clear();
  sceneName_ = name;
  for (SceneObject* o : fresh) wake(*o);
  return true;
}

bool Scene::stageScene(const std::string& name, DrawList* asBuilt, std::string* error) {
  // A scene of its own, so nothing in this one (a search by tag, a listing) meets the objects.
  staged_ = std::make_unique<Scene>();
  staged_->setAssetDir(assetDir_);
  std::vector<SceneObject*> built;
  if (!SceneBuilder(*staged_).buildScene(assetDir_ + "/scenes/" + name + ".json", built, error)) {
    // With nothing staged, a later load builds from the file.
    staged_.reset();
    return false;
  }
  stagedName_ = name;
  if (asBuilt) {
    staged_->buildDrawList(*asBuilt, Drawn::AsBuilt);
    for (DrawCommand& cmd : asBuilt->commands) cmd.object = nullptr;  // not this scene's to hand out
  }
  return true;
}

void Scene::takeStaged(std::vector<SceneObject*>& roots) {
  std::unique_ptr<Scene> from = std::move(staged_);
  // Each object points to its scene, and the staged one is freed when takeStaged returns.
  auto moveIn = [this](SceneObject& o) { o.scene_ = this; };
  for (auto& r : from->roots_) {
    visit(*r, moveIn);
    roots.push_back(r.get());
    roots_.push_back(std::move(r));
  }
  // The moves left null pointers here, and the staged scene's destructor would go through them in
  // clear().
  from->roots_.clear();
  prefabs_->merge(*from->prefabs_);
  treeChanged();
}

}  // namespace zb
