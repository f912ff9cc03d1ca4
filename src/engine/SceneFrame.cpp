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
  if (wanted != c.live_ && (c.roles_ & kRoleCollider)) hittableDirty_ = true;
  if (wanted != c.live_) ++liveEpoch_;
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
  const std::vector<Component*>& frame = frameLists_.ticking;
  auto& live = liveTicking_;
  if (live.epoch != liveEpoch_ || live.version != frameLists_.version) {
    live.items.clear();
    for (Component* c : frame)
      if (c->live_) live.items.push_back(c);
    live.epoch = liveEpoch_;
    live.version = frameLists_.version;
  }
  const std::uint64_t epoch = liveEpoch_;
  for (std::size_t i = 0; i < live.items.size(); ++i) {
    Component* c = live.items[i];
    f(c);
    if (liveEpoch_ == epoch) continue;
    // A hook switched something on or off: the rest of the frame's list in full, so one that
    // went live after this one still has its turn in this walk.
    auto rest = std::find(frame.begin(), frame.end(), c);
    for (++rest; rest != frame.end(); ++rest) f(*rest);
    return;
  }
}

const std::vector<TriggerContacts::Candidate>& Scene::liveFrameColliders() {
  auto& live = liveColliders_;
  if (live.epoch != liveEpoch_ || live.version != frameLists_.version) {
    live.items.clear();
    for (const TriggerContacts::Candidate& c : frameLists_.colliders)
      if (c.collider->isActiveAndEnabled()) live.items.push_back(c);
    live.epoch = liveEpoch_;
    live.version = frameLists_.version;
  }
  return live.items;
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
  if (frameLists_.version != listsVersion_) {
    frameLists_.ticking = lists_.ticking;
    frameLists_.colliders = lists_.colliders;
    frameLists_.canvases = lists_.colliderCanvases;
    frameLists_.version = listsVersion_;
  }
  const std::uint64_t listed = treeVersion_;

  input_.beginFrame();
  pointerEvents_->process(input_);

  if (time_.fixedDeltaTime > 0) {
    const float frameDt = time_.deltaTime;
    time_.deltaTime = time_.fixedDeltaTime;
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + kDueSlack) {
      time_.fixedTime += time_.fixedDeltaTime;
      forEachTicking([](Component* c) {
        if (c->live_) c->FixedUpdate();
      });
      // The contacts look at live colliders only: the others are passed by up front.
      contacts_.step(liveFrameColliders(), treeVersion_ == listed ? &frameLists_.canvases : nullptr);
    }
    time_.deltaTime = frameDt;
  }

  forEachTicking([](Component* c) {
    if (c->live_ && !c->started_) {
      c->started_ = true;
      c->Start();
    }
  });
  forEachTicking([](Component* c) {
    if (c->live_ && c->started_) c->Update();
  });

  scheduler_.runTimers();
  scheduler_.runRoutines();

  forEachTicking([](Component* c) {
    if (c->live_ && c->started_) c->LateUpdate();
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
