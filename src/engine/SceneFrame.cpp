// Scene: when the hooks run — waking, enabling and disabling, application news, the frame.
#include "engine/Scene.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider.h"
#include "engine/PointerEvents.h"

namespace zb {

void Scene::wake(SceneObject& root) {
  // Built with hooks held, so not listed yet (or listed in part, if something listed meanwhile).
  unlistSubtree(root);
  listSubtree(root);
  refreshActivity(root);
}

void Scene::refreshComponent(Component& c) {
  // Switching a canvas, even on an inactive object, changes which cameras are under one.
  if (c.roles_ & kRoleCanvas) worldCamerasDirty_ = true;
  if (hooksHeld_ > 0 || c.destroyed_ || !c.object_) return;
  const bool active = c.object_->activeInHierarchy();
  if (active && !c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  const bool wanted = c.enabled_ && c.object_->activeInHierarchy() && !c.destroyed_;
  if (wanted && !c.live_) {
    setLive(c, true);
    c.OnEnable();
  } else if (!wanted && c.live_) {
    setLive(c, false);
    c.OnDisable();
  }
  if (!c.object_->activeInHierarchy()) scheduler_.stopAll(c);
}

namespace {
Component* componentOf(Component* c) { return c; }
Component* componentOf(const TriggerContacts::Candidate& c) { return c.collider; }
// Compares addresses only: an entry of a component removed since the list was taken is never
// followed.
bool isEntryOf(Component* e, const Component& c) { return e == &c; }
bool isEntryOf(const TriggerContacts::Candidate& e, const Component& c) {
  return e.collider == componentCast<Collider>(&c);
}
}  // namespace

void Scene::setLive(Component& c, bool live) {
  if (c.live_ == live) return;
  c.live_ = live;
  if (c.ticks_) followLive(liveTicking_, frameLists_.ticking, kTickingList, c);
  if (c.roles_ & kRoleCollider) {
    hittableDirty_ = true;
    followLive(liveColliders_, frameLists_.colliders, kColliderList, c);
  }
}

template <class T>
void Scene::remakeLivePart(LivePart<T>& part, const std::vector<T>& frame, FrameList which) {
  part.items.clear();
  for (std::size_t i = 0; i < frame.size(); ++i) {
    Component* c = componentOf(frame[i]);
    c->framePlace_[which] = static_cast<std::uint32_t>(i);
    if (c->live_) part.items.push_back(frame[i]);
  }
  ++part.changes;
}

template <class T>
void Scene::followLive(LivePart<T>& part, const std::vector<T>& frame, FrameList which, Component& c) {
  const std::uint32_t place = c.framePlace_[which];
  // Not in this frame's list (it came in since): it joins with the next frame's lists.
  if (place >= frame.size() || !isEntryOf(frame[place], c)) return;
  auto at = std::lower_bound(part.items.begin(), part.items.end(), place, [which](const T& e, std::uint32_t p) {
    return componentOf(e)->framePlace_[which] < p;
  });
  if (c.live_)
    part.items.insert(at, frame[place]);
  else
    part.items.erase(at);
  ++part.changes;
}

void Scene::takeFrameLists() {
  frameLists_.ticking = lists_.ticking;
  frameLists_.colliders = lists_.colliders;
  frameLists_.canvases = lists_.colliderCanvases;
  frameLists_.version = listsVersion_;
  remakeLivePart(liveTicking_, frameLists_.ticking, kTickingList);
  remakeLivePart(liveColliders_, frameLists_.colliders, kColliderList);
}

void Scene::refreshActivity(SceneObject& root) {
  if (hooksHeld_ > 0) return;
  // Index loops: hooks may add components and children as we go.
  for (std::size_t i = 0; i < root.components_.size(); ++i) refreshComponent(*root.components_[i]);
  for (std::size_t i = 0; i < root.children_.size(); ++i) refreshActivity(*root.children_[i]);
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

template <class F>
void Scene::forEachTicking(F&& f) {
  LivePart<Component*>& live = liveTicking_;
  std::size_t k = 0;
  while (k < live.items.size()) {
    Component* c = live.items[k];
    const std::uint64_t changes = live.changes;
    f(c);
    if (live.changes == changes) {
      ++k;
      continue;
    }
    // A hook switched something on or off: on from the first live one after this one.
    const std::uint32_t place = c->framePlace_[kTickingList];
    k = static_cast<std::size_t>(
        std::upper_bound(live.items.begin(), live.items.end(), place,
                         [](std::uint32_t p, const Component* e) { return p < e->framePlace_[kTickingList]; }) -
        live.items.begin());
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
  if (frameLists_.version != listsVersion_) takeFrameLists();
  const std::uint64_t listed = treeVersion_;

  input_.beginFrame();
  pointerEvents_->process(input_);

  if (time_.fixedDeltaTime > 0) {
    const float frameDt = time_.deltaTime;
    time_.deltaTime = time_.fixedDeltaTime;
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + kDueSlack) {
      time_.fixedTime += time_.fixedDeltaTime;
      forEachTicking([](Component* c) {
        c->FixedUpdate();
      });
      // The contacts look at live colliders only: the others are passed by up front.
      contacts_.step(liveFrameColliders(), treeVersion_ == listed ? &frameLists_.canvases : nullptr);
    }
    time_.deltaTime = frameDt;
  }

  forEachTicking([](Component* c) {
    if (!c->started_) {
      c->started_ = true;
      c->Start();
    }
  });
  forEachTicking([](Component* c) {
    if (c->started_) c->Update();
  });

  scheduler_.runTimers();
  scheduler_.runRoutines();

  forEachTicking([](Component* c) {
    if (c->started_) c->LateUpdate();
  });

  runDestroyQueue();
  inFrame_ = false;
  if (clearPending_) clear();
  if (!pendingLoad_.empty()) {
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    loadSceneNow(name, nullptr);
  }
}

}  // namespace zb
