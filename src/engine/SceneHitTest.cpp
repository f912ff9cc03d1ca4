// Scene: ray casts and the buttons a press can reach.
#include "engine/Scene.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/PointerEvents.h"
#include "engine/ScrollList.h"
#include "engine/Sprite.h"
#include "engine/TreeOrder.h"

namespace zb {

namespace {
// The drawing order a collider's object shows itself with.
int drawOrderOf(const SceneObject& o) {
  // The first kind found decides: an object with a Sprite of order 3 and a Label of order 7 counts
  // as 3. One with none of the three counts as 0.
  if (auto* s = o.GetComponent<Sprite>()) return s->order;
  if (auto* l = o.GetComponent<Label>()) return l->order;
  if (auto* p = o.GetComponent<Particles>()) return p->order;
  return 0;
}

}  // namespace

// Flattens the active colliders' objects and their ancestors into hitObjects_, sharing the
// ancestors. hitChain_ holds the indexes from the root down to the previous collider's object.
// After a collider on A/B/C, one on A/D finds A at depth 0, so kept is 1 and only D is added, with
// A as its parent.
void Scene::listHittable() const {
  hittable_.clear();
  hitObjects_.clear();
  hitChain_.clear();
  for (std::size_t i = 0; i < lists_.colliders.size(); ++i) {
    const Collider* col = lists_.colliders[i].collider;
    // Raycast does not ask about activity again, so switching a collider on or off counts only
    // once hittableDirty_ is set and this list is remade.
    if (!col->isActiveAndEnabled()) continue;
    // Up from its object to the first ancestor the chain of the collider before it holds (its
    // depth matches its index): colliders in tree order share their common ancestors.
    hitPath_.clear();
    std::size_t depth = 0;
    for (const SceneObject* at = col->gameObject().parent(); at; at = at->parent()) ++depth;
    std::size_t kept = 0;
    for (const SceneObject* at = &col->gameObject(); at; at = at->parent(), --depth) {
      if (depth < hitChain_.size() && hitObjects_[hitChain_[depth]].object == at) {
        kept = depth + 1;
        break;
      }
      hitPath_.push_back(at);
      if (depth == 0) break;
    }
    hitChain_.resize(kept);
    // hitPath_ was gathered from the object upward, so it is read backward: a parent gets a
    // smaller index than its children, which placeForHit relies on.
    for (std::size_t n = hitPath_.size(); n-- > 0;) {
      const std::uint32_t parent = hitChain_.empty() ? kNoHitParent : hitChain_.back();
      hitChain_.push_back(static_cast<std::uint32_t>(hitObjects_.size()));
      hitObjects_.push_back({hitPath_[n], parent});
    }
    // A second collider on the same object leaves hitPath_ empty, and the chain's last entry is
    // then that object's existing one.
    hittable_.push_back({static_cast<std::uint32_t>(i), hitChain_.back()});
  }
  hittableDirty_ = false;
}

// One forward pass is enough because a parent's place is finished before its children read it. The
// resize comes first so that the references into hitPlaces_ stay valid throughout.
void Scene::placeForHit(const Affine2& view) const {
  hitPlaces_.resize(hitObjects_.size());
  for (std::size_t n = 0; n < hitObjects_.size(); ++n) {
    const SceneObject& at = *hitObjects_[n].object;
    HitPlace& p = hitPlaces_[n];
    if (const std::uint32_t parent = hitObjects_[n].parent; parent != kNoHitParent) {
      const HitPlace& up = hitPlaces_[parent];
      p.toScreen = up.toScreen;
      p.canvas = up.canvas;
      p.clipped = up.childClipped;
      p.clip = up.childClip;
    } else {
      p.toScreen = view;
      p.canvas = nullptr;
      // clip keeps whatever an earlier pass left there; it has a meaning only while clipped is
      // true.
      p.clipped = false;
    }
    const Transform& t = at.transform();
    const bool identity = t.localPosition.x == 0 && t.localPosition.y == 0 && t.localRotation == 0 &&
                          t.localScale.x == 1 && t.localScale.y == 1;
    if (!identity) p.toScreen = p.toScreen * Affine2::trs(t.localPosition.xy(), t.localRotation, t.localScale);
    if (auto* c = at.GetComponent<Canvas>(); c && c->enabled()) {
      p.canvas = &at;
      // This replaces the camera view and all ancestor transforms gathered so far, while a clip
      // inherited from a list further up still applies.
      p.toScreen = Canvas::toScreen();  // a canvas's own placement is not used
    }
    // A list's window cuts what is below it, not the list's own object, so the clip for children
    // is kept apart from the object's own.
    p.childClipped = p.clipped;
    p.childClip = p.clip;
    if (auto* list = at.GetComponent<ScrollList>(); list && list->isActiveAndEnabled()) {
      const Rect window = boundsOf(p.toScreen, list->windowRect());
      // Nested lists narrow each other: a window spanning x 0 to 100 inside a clip of 50 to 200
      // leaves 50 to 100.
      p.childClip = p.clipped ? intersection(window, p.clip) : window;
      p.childClipped = true;
    }
  }
}

SceneObject* Scene::Raycast(Vec2 screenPoint) const {
  // Has to run before hittableDirty_ is read: a rebuild of the lists sets that flag, and the
  // indexes in hittable_ point into lists_.colliders.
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
  // Anything on a canvas is in front of anything in the world, so a world sprite of order 50 still
  // loses to a canvas of order 0. Drawing order is compared only within one canvas or within the
  // world, and on a tie the collider later in the tree wins.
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
  if (hittableDirty_) listHittable();
  placeForHit(view);
  for (const Hittable& h : hittable_) {
    const std::uint32_t i = h.collider;
    const Collider* col = lists_.colliders[i].collider;
    const SceneObject& o = col->gameObject();
    const HitPlace& at = hitPlaces_[h.object];
    if (at.clipped && !at.clip.contains(screenPoint)) continue;
    // The point is taken into the collider's space, so a rotated collider is tested by its real
    // shape and not by its bounds on screen.
    if (!col->localRect().contains(at.toScreen.inverse().apply(screenPoint))) continue;
    // at.canvas is set only where GetComponent<Canvas>() found one, so the same lookup here does
    // not give null.
    Key k{at.canvas, at.canvas ? at.canvas->GetComponent<Canvas>()->order : 0, drawOrderOf(o), i};
    if (!best || below(bestKey, k)) {
      best = const_cast<SceneObject*>(&o);
      bestKey = k;
    }
  }
  return best;
}

// Neither activity nor list clipping is looked at, so an object that no ray can reach may still
// have a rectangle.
std::optional<Rect> Scene::screenRectOf(const SceneObject& object) const {
  const Collider* col = object.GetComponent<Collider>();
  if (!col) return std::nullopt;
  return boundsOf(objectToScreen(object), col->localRect());
}

bool Scene::isFrontMostAtCentre(const SceneObject& object) const {
  auto rect = screenRectOf(object);
  if (!rect) return false;
  SceneObject* hit = Raycast(rect->center());
  // A hit on a descendant's collider counts as the object itself; a sibling or parent covering the
  // centre does not.
  return hit && (hit == &object || hit->isDescendantOf(object));
}

// Results follow tree order. An empty targetClass accepts any target and an unset arg any
// argument, but an arg holding an empty string matches only buttons whose argument is empty.
// Whether something covers the button is not checked.
std::vector<Button*> Scene::findButtons(std::string_view targetClass, std::string_view op,
                                        std::optional<std::string_view> arg) const {
  std::vector<Button*> out;
  liveComponents();
  // A button is pressed through its object's (first) collider, so only those are looked at.
  for (const TriggerContacts::Candidate& cand : lists_.colliders) {
    const SceneObject& o = cand.collider->gameObject();
    // Comparing with the first collider lists an object's buttons once even if it has several
    // colliders. If the first is disabled, a second, enabled one does not make up for it.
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

}  // namespace zb
