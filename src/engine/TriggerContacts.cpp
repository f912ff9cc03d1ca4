/*
 * Finds the trigger pairs that overlap at this step and compares them with the pairs of the step
 * before. Pairs that ended get exit hooks, then new pairs get enter hooks, and both objects of a
 * pair are told. `touching_` carries the contacts from one step to the next; the other lists are
 * refilled each time.
 */
#include "engine/TriggerContacts.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/SceneObject.h"

namespace zb {

namespace {
Rect worldBounds(const Collider& c) { return boundsOf(c.transform().localToWorld(), c.localRect()); }

// Shared edges count as overlap: spans 0 to 10 and 10 to 15 touch.
bool overlap(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

bool underCanvas(const SceneObject& o) {
  for (const SceneObject* at = &o; at; at = at->parent())
    if (auto* c = at->GetComponent<Canvas>(); c && c->enabled()) return true;
  return false;
}

using Pair = std::pair<Collider*, Collider*>;

// Either way round: the tree order of two colliders may change between steps.
bool holds(const std::vector<Pair>& list, const Pair& p) {
  return std::any_of(list.begin(), list.end(), [&](const Pair& q) {
    return (q.first == p.first && q.second == p.second) || (q.first == p.second && q.second == p.first);
  });
}

template <class F>
void tell(Collider& self, Collider& other, F hook) {
  SceneObject& o = self.gameObject();
  // Goes by index and rereads the size, because a hook may add components and invalidate
  // iterators. The enabled test comes right before each call, so a hook can silence the components
  // after it.
  for (std::size_t i = 0; i < o.components().size(); ++i) {
    Component& c = *o.components()[i];
    if (c.isActiveAndEnabled()) hook(c, other);
  }
}
}  // namespace

void TriggerContacts::step(const std::vector<Candidate>& colliders,
                           const std::vector<Canvas*>* canvases) {
  boxes_.clear();
  bool anyTrigger = false;
  auto isUi = [&](const Candidate& cand) {
    // Without a list to index, the ranges mean nothing and the parents are walked instead.
    if (!canvases) return underCanvas(cand.collider->gameObject());
    for (std::uint32_t i = cand.canvasBegin; i < cand.canvasEnd; ++i)
      if ((*canvases)[i]->enabled()) return true;
    return false;
  };
  for (const Candidate& cand : colliders) {
    Collider* c = cand.collider;
    // A collider that is disabled or moves under an enabled canvas drops out here, so its contacts
    // end with exit hooks in this step.
    if (!c->isActiveAndEnabled() || isUi(cand)) continue;
    boxes_.push_back({c, worldBounds(*c)});
    anyTrigger = anyTrigger || c->isTrigger;
  }
  now_.clear();
  // With no live trigger the pair search is skipped; `now_` stays empty and every old contact
  // ends.
  if (anyTrigger)
    for (std::size_t i = 0; i < boxes_.size(); ++i)
      for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
        const Box& a = boxes_[i];
        const Box& b = boxes_[j];
        if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
        // Colliders on the same object never touch each other.
        if (&a.collider->gameObject() == &b.collider->gameObject()) continue;
        if (overlap(a.world, b.world)) now_.push_back({a.collider, b.collider});
      }
  entered_.clear();
  left_.clear();
  for (const auto& p : now_)
    if (!holds(touching_, p)) entered_.push_back(p);
  for (const auto& p : touching_)
    if (!holds(now_, p)) left_.push_back(p);
  // The new contacts are in place before any hook runs, so a hook that asks for contactCount or
  // calls forget works on the current state.
  touching_.swap(now_);
  if (entered_.empty() && left_.empty()) return;
  // Hooks may remove objects; removal waits for the end of the frame, so the colliders stay
  // valid. The scratch lists are copied: a hook may reach this object again.
  const std::vector<Pair> left = left_, entered = entered_;
  for (auto [a, b] : left) {
    tell(*a, *b, [](Component& c, Collider& other) { c.OnTriggerExit2D(other); });
    tell(*b, *a, [](Component& c, Collider& other) { c.OnTriggerExit2D(other); });
  }
  for (auto [a, b] : entered) {
    tell(*a, *b, [](Component& c, Collider& other) { c.OnTriggerEnter2D(other); });
    tell(*b, *a, [](Component& c, Collider& other) { c.OnTriggerEnter2D(other); });
  }
}

// With the pair gone from `touching_`, the next step has nothing to compare and sends no exit.
void TriggerContacts::forget(const Collider& collider) {
  std::erase_if(touching_, [&](const auto& p) { return p.first == &collider || p.second == &collider; });
}

}  // namespace zb
