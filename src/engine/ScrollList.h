// A window onto a list longer than the window: a drag or the mouse wheel slides the list's
// `content` inside it, and whatever of the content lies outside the window is neither drawn
// nor hit by a press.
//
// The window is `width` x `height` around `offset` in this object's space. `content` (a
// descendant; its children are the rows) stands at its layout position when the list is at
// the top (scroll 0) and slides up by `scroll` until its last row meets the window's bottom
// (or left by `-scroll` for a `horizontal` list, until its last column meets the right edge).
// The rows' extent is read from their sprites and colliders each time, so rows shown or
// hidden later count.
//
// Presses: a press anywhere in the list that travels becomes a drag of the list (so the row
// under the finger is never pressed, engine/PointerEvents.h); a lock overlay or any collider
// in front of a row's button takes that button's presses as it is drawn in front. Give the
// list object a Collider of the window's size so that presses between rows still drag.
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace zb {

class ScrollList : public Component {
 public:
  const char* className() const override { return "ScrollList"; }
  const FieldList& fields() const override;
  const OpList& ops() const override;

  SceneObject* content = nullptr;
  float width = 0;
  float height = 0;
  std::array<float, 2> offset{0, 0};
  bool horizontal = false;
  float wheelStep = 90;  // object units per wheel notch
  float scroll = 0;      // 0 at the top (left); read it, move it with ScrollTo

  // The window in this object's space.
  Rect windowRect() const;
  // The farthest `scroll` goes (0 when the rows fit the window).
  float maxScroll() const;
  // Moves to `to`, held within 0 .. maxScroll.
  void ScrollTo(float to);
  void setScroll(const float& to) { ScrollTo(to); }
  // Scrolls the least that shows all of `row` (a descendant of content) in the window; a row
  // taller than the window shows its top. False when `row` is not in this list.
  bool bringIntoView(const SceneObject& row);
  // The same for the content's child named `name` ("7"), for the console and buttons.
  bool ShowRow(const std::string& name);

 protected:
  void Awake() override;
  bool OnBeginDrag() override;
  void OnDrag(Vec2 screenDelta) override;
  bool OnScrollWheel(float notches) override;

 private:
  // The content's rows as they lie at scroll 0, in this object's space; false without rows.
  bool contentBounds(Rect& out) const;
  void place();
  Vec3 rest_{};
  bool restKnown_ = false;
};

// Brings `object` into view in every scroll list that holds it, innermost first, so a press
// can reach it.
void revealInScrollLists(SceneObject& object);

}  // namespace zb
