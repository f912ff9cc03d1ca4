#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/AssetDir.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/PointerEvents.h"
#include "engine/PrefabLibrary.h"
#include "engine/SceneBuilder.h"
#include "engine/ScrollList.h"
#include "engine/Sprite.h"


namespace zb {

namespace {
constexpr double kDueSlack = 1e-6;

// The nearest object at or above `o` that holds a Canvas, if any.
const SceneObject* canvasRootOf(const SceneObject& o) {
  for (const SceneObject* at = &o; at; at = at->parent())
    if (auto* c = at->GetComponent<Canvas>(); c && c->enabled()) return at;
  return nullptr;
}

// The drawing order a collider's object shows itself with.
int drawOrderOf(const SceneObject& o) {
  if (auto* s = o.GetComponent<Sprite>()) return s->order;
  if (auto* l = o.GetComponent<Label>()) return l->order;
  if (auto* p = o.GetComponent<Particles>()) return p->order;
  return 0;
}

// Back to front: world before canvases, canvases by order (then tree order), then the
// drawable's order, then tree order.
struct SortKey {
  int group = 0;  // 0 world, 1 a canvas
  int canvasOrder = 0;
  int canvasIndex = 0;
  int order = 0;
  int treeIndex = 0;
  auto tie() const { return std::tie(group, canvasOrder, canvasIndex, order, treeIndex); }
  friend bool operator<(const SortKey& a, const SortKey& b) { return a.tie() < b.tie(); }
};

// Walks the active part of the tree in drawing (tree) order, telling each object its canvas,
// its index and its object-to-screen map (built on the parent's, so the walk stays linear).
struct Walk {
  Affine2 view;  // world to screen
  int index = 0;
  std::map<const SceneObject*, int> canvasIndex;
};

// `clip` is the screen rectangle the object is seen through (the windows of the scroll lists
// above it), nullptr for the whole screen.
template <class F>
void walkActive(const SceneObject& o, const SceneObject* canvas, const Affine2& parentToScreen,
                const Rect* clip, Walk& walk, F& f) {
  if (!o.activeSelf()) return;
  const int mine = walk.index++;
  const Transform& t = o.transform();
  Affine2 toScreen = parentToScreen * Affine2::trs(t.localPosition.xy(), t.localRotation, t.localScale);
  if (auto* c = o.GetComponent<Canvas>(); c && c->enabled()) {
    canvas = &o;
    walk.canvasIndex.emplace(&o, mine);
    toScreen = Canvas::toScreen();  // a canvas's own placement is not used
  }
  f(o, canvas, mine, toScreen, clip);
  Rect window;
  if (auto* list = o.GetComponent<ScrollList>(); list && list->isActiveAndEnabled()) {
    window = boundsOf(toScreen, list->windowRect());
    if (clip) window = intersection(window, *clip);
    clip = &window;
  }
  for (const auto& ch : o.children()) walkActive(*ch, canvas, toScreen, clip, walk, f);
}

SortKey keyFor(const SceneObject* canvas, const std::map<const SceneObject*, int>& canvasIndex,
               int order, int treeIndex) {
  SortKey k;
  if (canvas) {
    k.group = 1;
    k.canvasOrder = canvas->GetComponent<Canvas>()->order;
    k.canvasIndex = canvasIndex.at(canvas);
  }
  k.order = order;
  k.treeIndex = treeIndex;
  return k;
}
}  // namespace

namespace {
// Whether `a` comes before `b` in tree order (depth first, children in order).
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
}  // namespace

Scene::Scene(AudioBackend* audio)
    : audio_(audio ? audio : &nullAudio_),
      prefabs_(std::make_unique<PrefabLibrary>(gameAssetDir())),
      pointerEvents_(std::make_unique<PointerEvents>(*this)),
      assetDir_(gameAssetDir()) {}

Scene::~Scene() {
  inFrame_ = false;
  clear();
}

void Scene::setAudio(AudioBackend* audio) { audio_ = audio ? audio : &nullAudio_; }

void Scene::setAssetDir(std::string dir) {
  assetDir_ = std::move(dir);
  prefabs_->setAssetDir(assetDir_);
}

// --- the tree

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
  made->name += "(Clone)";
  wake(*made);
  return made;
}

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
  while (!roots_.empty()) destroyNow(*roots_.back());
  destroyQueue_.clear();
  scheduler_.clear();
  sceneName_.clear();
}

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

void Scene::destroyNow(SceneObject& object) {
  std::vector<SceneObject*> subtree;
  auto collect = [&](SceneObject& o) { subtree.push_back(&o); };
  visit(object, collect);
  for (SceneObject* o : subtree) o->destroyPending_ = true;
  for (SceneObject* o : subtree)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.live_ && hooksHeld_ == 0) {
        c.live_ = false;
        c.OnDisable();
      }
      c.live_ = false;
    }
  for (SceneObject* o : subtree)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.destroyed_) continue;
      c.destroyed_ = true;
      if (c.awoken_) c.OnDestroy();
      scheduler_.cancelInvokes(c);
      scheduler_.stopAll(c);
      if (auto* col = componentCast<Collider>(&c)) contacts_.forget(*col);
    }
  pointerEvents_->forget(object);
  std::erase_if(destroyQueue_, [&](const PendingDestroy& d) {
    return d.object == &object || d.object->isDescendantOf(object);
  });
  unlistSubtree(object);
  std::unique_ptr<SceneObject> owned = detach(object);
  owned.reset();
}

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
    if (!c.call(op, args, result, error)) return false;
    ran = true;
  }
  if (!ran && error) *error = target->path() + " has no operation " + std::string(op);
  return ran;
}

void Scene::LoadScene(std::string name) { pendingLoad_ = std::move(name); }

bool Scene::loadSceneNow(const std::string& name, std::string* error) {
  if (inFrame_) {
    LoadScene(name);
    return true;
  }
  std::vector<SceneObject*> old;
  for (const auto& r : roots_) old.push_back(r.get());
  std::vector<SceneObject*> fresh;
  SceneBuilder builder(*this);
  std::string why;
  if (!builder.buildScene(assetDir_ + "/scenes/" + name + ".json", fresh, &why)) {
    lastLoadError_ = why;
    if (error) *error = why;
    return false;
  }
  lastLoadError_.clear();
  for (SceneObject* o : old) destroyNow(*o);
  destroyQueue_.clear();
  sceneName_ = name;
  for (SceneObject* o : fresh) wake(*o);
  return true;
}

// --- life cycle

void Scene::wake(SceneObject& root) {
  // Built with hooks held, so not listed yet (or listed in part, if something listed meanwhile).
  unlistSubtree(root);
  listSubtree(root);
  refreshActivity(root);
}

void Scene::refreshComponent(Component& c) {
  if (hooksHeld_ > 0 || c.destroyed_ || !c.object_) return;
  const bool active = c.object_->activeInHierarchy();
  if (active && !c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  const bool wanted = c.enabled_ && c.object_->activeInHierarchy() && !c.destroyed_;
  if (wanted != c.live_ && (c.roles_ & kRoleCollider)) hittableDirty_ = true;
  if (wanted && !c.live_) {
    c.live_ = true;
    c.OnEnable();
  } else if (!wanted && c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
  if (!c.object_->activeInHierarchy()) scheduler_.stopAll(c);
}

void Scene::refreshActivity(SceneObject& root) {
  if (hooksHeld_ > 0) return;
  // Index loops: hooks may add components and children as we go.
  for (std::size_t i = 0; i < root.components_.size(); ++i) refreshComponent(*root.components_[i]);
  for (std::size_t i = 0; i < root.children_.size(); ++i) refreshActivity(*root.children_[i]);
}

const std::vector<Component*>& Scene::liveComponents() const {
  if (orderDirty_) {
    lists_ = Lists{};
    std::vector<Canvas*> canvasesAbove;
    for (const auto& r : roots_) listComponents(*r, canvasesAbove, lists_);
    orderDirty_ = false;
    hittableDirty_ = true;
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
  hittableDirty_ = true;
}

void Scene::listSubtree(SceneObject& root) {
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
  hittableDirty_ = true;
}

template <class F>
void Scene::forEachLive(F&& f) {
  std::vector<Component*> live;
  for (Component* c : liveComponents())
    if (c->live_) live.push_back(c);
  for (Component* c : live)
    if (c->live_) f(*c);
}

void Scene::notifyApplicationPause(bool paused) {
  forEachLive([&](Component& c) { c.OnApplicationPause(paused); });
}
void Scene::notifyApplicationFocus(bool focused) {
  forEachLive([&](Component& c) { c.OnApplicationFocus(focused); });
}
void Scene::notifyApplicationQuit() {
  forEachLive([&](Component& c) { c.OnApplicationQuit(); });
}

// --- the frame

namespace {
struct FrameGuard {
  bool& flag;
  explicit FrameGuard(bool& f) : flag(f) { flag = true; }
  ~FrameGuard() { flag = false; }
};
}  // namespace

void Scene::startPending() {
  FrameGuard guard(inFrame_);
  liveComponents();
  const std::vector<Component*> now = lists_.ticking;
  for (Component* c : now)
    if (c->live_ && !c->started_) {
      c->started_ = true;
      c->Start();
    }
}

void Scene::step(float dt) {
  if (!(dt >= 0) || std::isinf(dt)) dt = 0;
  FrameGuard guard(inFrame_);

  ++time_.frameCount;
  time_.unscaledDeltaTime = dt;
  const float scale = std::max(time_.timeScale, 0.0f);
  time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * scale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  clock_.advance(dt);
  smoothedDt_ = smoothedDt_ < 0 ? dt : smoothedDt_ + 0.2f * (dt - smoothedDt_);
  time_.smoothDeltaTime = smoothedDt_ * scale;

  // Components that join during this frame wait for the next one.
  liveComponents();
  const std::vector<Component*> frame = lists_.ticking;
  const std::vector<TriggerContacts::Candidate> frameColliders = lists_.colliders;
  const std::vector<Canvas*> frameCanvases = lists_.colliderCanvases;
  const std::uint64_t listed = treeVersion_;

  input_.beginFrame();
  pointerEvents_->process(input_);

  if (time_.fixedDeltaTime > 0) {
    const float frameDt = time_.deltaTime;
    time_.deltaTime = time_.fixedDeltaTime;
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + kDueSlack) {
      time_.fixedTime += time_.fixedDeltaTime;
      for (Component* c : frame)
        if (c->live_) c->FixedUpdate();
      contacts_.step(frameColliders, treeVersion_ == listed ? &frameCanvases : nullptr);
    }
    time_.deltaTime = frameDt;
  }

  for (Component* c : frame)
    if (c->live_ && !c->started_) {
      c->started_ = true;
      c->Start();
    }
  for (Component* c : frame)
    if (c->live_ && c->started_) c->Update();

  scheduler_.runTimers();
  scheduler_.runRoutines();

  for (Component* c : frame)
    if (c->live_ && c->started_) c->LateUpdate();

  runDestroyQueue();
  inFrame_ = false;
  if (clearPending_) clear();
  if (!pendingLoad_.empty()) {
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    loadSceneNow(name, nullptr);
  }
}

// --- views, hit testing and drawing

Camera* Scene::worldCamera() const {
  Camera* best = nullptr;
  liveComponents();
  for (Camera* cam : lists_.cameras) {
    // The first camera of each object counts, as a search by type finds it.
    if (cam->gameObject().GetComponent<Camera>() != cam) continue;
    if (!cam->isActiveAndEnabled() || canvasRootOf(cam->gameObject())) continue;
    if (!best || cam->depth > best->depth) best = cam;
  }
  return best;
}

Affine2 Scene::objectToScreen(const SceneObject& object) const {
  if (const SceneObject* canvas = canvasRootOf(object)) {
    Affine2 m;
    for (const SceneObject* o = &object; o != canvas; o = o->parent()) {
      const Transform& t = o->transform();
      m = Affine2::trs(t.localPosition.xy(), t.localRotation, t.localScale) * m;
    }
    return Canvas::toScreen() * m;
  }
  const Camera* cam = worldCamera();
  const Affine2 view = cam ? cam->worldToScreen() : Canvas::toScreen();
  return view * object.transform().localToWorld();
}

const Scene::HitPlace& Scene::placeForHit(const SceneObject& o, const Affine2& view) const {
  // Up from `o` to the first ancestor the chain already places (its depth matches its index).
  hitPath_.clear();
  std::size_t depth = 0;
  for (const SceneObject* at = o.parent(); at; at = at->parent()) ++depth;
  std::size_t kept = 0;
  for (const SceneObject* at = &o; at; at = at->parent(), --depth) {
    if (depth < hitChain_.size() && hitChain_[depth].object == at) {
      kept = depth + 1;
      break;
    }
    hitPath_.push_back(at);
    if (depth == 0) break;
  }
  hitChain_.resize(kept);
  for (std::size_t n = hitPath_.size(); n-- > 0;) {
    const SceneObject& at = *hitPath_[n];
    HitPlace& p = hitChain_.emplace_back();
    p.object = &at;
    if (hitChain_.size() > 1) {
      const HitPlace& up = hitChain_[hitChain_.size() - 2];
      p.toScreen = up.toScreen;
      p.canvas = up.canvas;
      p.clipped = up.childClipped;
      p.clip = up.childClip;
    } else {
      p.toScreen = view;
      p.canvas = nullptr;
      p.clipped = false;
    }
    const Transform& t = at.transform();
    const bool identity = t.localPosition.x == 0 && t.localPosition.y == 0 && t.localRotation == 0 &&
                          t.localScale.x == 1 && t.localScale.y == 1;
    if (!identity) p.toScreen = p.toScreen * Affine2::trs(t.localPosition.xy(), t.localRotation, t.localScale);
    if (auto* c = at.GetComponent<Canvas>(); c && c->enabled()) {
      p.canvas = &at;
      p.toScreen = Canvas::toScreen();  // a canvas's own placement is not used
    }
    p.childClipped = p.clipped;
    p.childClip = p.clip;
    if (auto* list = at.GetComponent<ScrollList>(); list && list->isActiveAndEnabled()) {
      const Rect window = boundsOf(p.toScreen, list->windowRect());
      p.childClip = p.clipped ? intersection(window, p.clip) : window;
      p.childClipped = true;
    }
  }
  return hitChain_.back();
}


SceneObject* Scene::Raycast(Vec2 screenPoint) const {
  liveComponents();
  const Camera* cam = worldCamera();
  const Affine2 view = cam ? cam->worldToScreen() : Canvas::toScreen();
  // Only colliders can be hit: those are walked, in tree order, not the whole tree.
  struct Key {
    const SceneObject* canvas = nullptr;
    int canvasOrder = 0;
    int order = 0;
    std::size_t index = 0;
  };
  auto below = [&](const Key& k, const Key& than) {  // drawn before, so hit after
    if ((k.canvas != nullptr) != (than.canvas != nullptr)) return k.canvas == nullptr;
    if (k.canvas != than.canvas) {
      if (k.canvasOrder != than.canvasOrder) return k.canvasOrder < than.canvasOrder;
      return comesBefore(*k.canvas, *than.canvas, roots_);
    }
    if (k.order != than.order) return k.order < than.order;
    return k.index < than.index;
  };
  SceneObject* best = nullptr;
  Key bestKey;
  if (hittableDirty_) {
    hittable_.clear();
    for (std::size_t i = 0; i < lists_.colliders.size(); ++i)
      if (lists_.colliders[i].collider->isActiveAndEnabled()) hittable_.push_back(static_cast<std::uint32_t>(i));
    hittableDirty_ = false;
  }
  hitChain_.clear();
  for (const std::uint32_t i : hittable_) {
    const Collider* col = lists_.colliders[i].collider;
    const SceneObject& o = col->gameObject();
    const HitPlace& at = placeForHit(o, view);
    if (at.clipped && !at.clip.contains(screenPoint)) continue;
    if (!col->localRect().contains(at.toScreen.inverse().apply(screenPoint))) continue;
    Key k{at.canvas, at.canvas ? at.canvas->GetComponent<Canvas>()->order : 0, drawOrderOf(o), i};
    if (!best || below(bestKey, k)) {
      best = const_cast<SceneObject*>(&o);
      bestKey = k;
    }
  }
  return best;
}

std::optional<Rect> Scene::screenRectOf(const SceneObject& object) const {
  const Collider* col = object.GetComponent<Collider>();
  if (!col) return std::nullopt;
  return boundsOf(objectToScreen(object), col->localRect());
}

bool Scene::isFrontMostAtCentre(const SceneObject& object) const {
  auto rect = screenRectOf(object);
  if (!rect) return false;
  SceneObject* hit = Raycast(rect->center());
  return hit && (hit == &object || hit->isDescendantOf(object));
}

std::vector<Button*> Scene::findButtons(std::string_view targetClass, std::string_view op,
                                        std::optional<std::string_view> arg) const {
  std::vector<Button*> out;
  liveComponents();
  // A button is pressed through its object's (first) collider, so only those are looked at.
  for (const TriggerContacts::Candidate& cand : lists_.colliders) {
    const SceneObject& o = cand.collider->gameObject();
    if (!cand.collider->isActiveAndEnabled() || o.GetComponent<Collider>() != cand.collider) continue;
    for (Button* b : o.GetComponents<Button>()) {
      if (!b->isActiveAndEnabled() || !b->interactable || b->message != op || !b->target) continue;
      if (arg && b->argument != *arg) continue;
      if (!targetClass.empty() && !b->target->componentByClassName(targetClass)) continue;
      out.push_back(b);
    }
  }
  return out;
}

SceneObject* Scene::pressedObject() const { return pointerEvents_->pressed(); }
SceneObject* Scene::pointerDownHit() const { return pointerEvents_->downHit(); }

void Scene::buildDrawList(DrawList& out) const {
  out.clear();
  const Camera* cam = worldCamera();
  if (cam) out.clearColor = cam->clearColor;
  // Commands are sorted by index: moving whole commands about costs more than building them.
  std::vector<SortKey> keys;
  std::vector<DrawCommand>& items = out.commands;
  auto push = [&](const SortKey& k, DrawCommand&& cmd) {
    keys.push_back(k);
    items.push_back(std::move(cmd));
  };
  Walk walk;
  walk.view = cam ? cam->worldToScreen() : Canvas::toScreen();
  const auto& canvasIndex = walk.canvasIndex;
  auto visitObject = [&](const SceneObject& o, const SceneObject* canvas, int treeIndex,
                         const Affine2& toScreen, const Rect* clip) {
    if (clip && clip->empty()) return;
    const std::size_t first = items.size();
    for (const auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* s = componentCast<const Sprite>(c.get())) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Sprite;
        cmd.object = &o;
        cmd.sprite.collection = s->collection;
        cmd.sprite.sprite = s->sprite;
        cmd.sprite.toScreen = toScreen;
        cmd.sprite.size = {s->width, s->height};
        cmd.sprite.color = s->color;
        cmd.sprite.flipX = s->flipX;
        if (auto* img = componentCast<const Image>(s)) {
          cmd.sprite.fill = img->fill;
          cmd.sprite.fillMode = img->fillMode;
        }
        push(keyFor(canvas, canvasIndex, s->order, treeIndex), std::move(cmd));
      } else if (auto* l = componentCast<const Label>(c.get())) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.object = &o;
        cmd.text.lines = parseRichText(l->text, l->size, l->color);
        cmd.text.toScreen = toScreen;
        cmd.text.size = l->size;
        cmd.text.color = l->color;
        cmd.text.align = l->align;
        cmd.text.width = l->width;
        cmd.text.box = {l->boxWidth, l->boxHeight};
        cmd.text.minSize = l->minSize;
        push(keyFor(canvas, canvasIndex, l->order, treeIndex), std::move(cmd));
      } else if (auto* p = componentCast<const Particles>(c.get())) {
        const Affine2& base = toScreen;
        for (const auto& part : p->particles()) {
          DrawCommand cmd;
          cmd.kind = DrawCommand::Kind::Sprite;
          cmd.object = &o;
          cmd.sprite.collection = p->collection;
          cmd.sprite.sprite = p->sprite;
          cmd.sprite.toScreen = base * Affine2::translation(part.position);
          cmd.sprite.size = {p->size, p->size};
          float life = p->lifetime > 0 ? 1 - part.age / p->lifetime : 0;
          cmd.sprite.color = p->color.withAlpha(p->color.a * std::clamp(life, 0.0f, 1.0f));
          push(keyFor(canvas, canvasIndex, p->order, treeIndex), std::move(cmd));
        }
      }
    }
    if (clip)
      for (std::size_t i = first; i < items.size(); ++i) {
        items[i].clipped = true;
        items[i].clip = *clip;
      }
  };
  for (const auto& r : roots_) walkActive(*r, nullptr, walk.view, nullptr, walk, visitObject);
  std::vector<std::size_t> byKey(items.size());
  for (std::size_t i = 0; i < byKey.size(); ++i) byKey[i] = i;
  std::stable_sort(byKey.begin(), byKey.end(),
                   [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<DrawCommand> sorted;
  sorted.reserve(items.size());
  for (std::size_t i : byKey) sorted.push_back(std::move(items[i]));
  out.commands = std::move(sorted);
}

}  // namespace zb
