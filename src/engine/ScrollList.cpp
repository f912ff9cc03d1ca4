/*
 * Slides `content` so that a chosen stretch of its rows shows in the window. Drags, the wheel, the
 * `scroll` property and bringIntoView all end in ScrollTo, which clamps the request against
 * maxScroll and then has place() shift the content. Rows are measured where they currently stand,
 * so contentBounds takes the current scroll back out; `scroll` and the content's position must
 * therefore change together.
 */
#include "engine/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

namespace zb {

namespace {

Affine2 localTrs(const SceneObject& o) {
  const Transform& t = o.transform();
  return Affine2::trs(t.localPosition.xy(), t.localRotation, t.localScale);
}

// `from`'s space to `ancestor`'s.
Affine2 toAncestor(const SceneObject& from, const SceneObject& ancestor) {
  // The ancestor's own transform is left out, so the result is in its local space; when both
  // objects are the same it is the identity.
  Affine2 m;
  for (const SceneObject* o = &from; o && o != &ancestor; o = o->parent()) m = localTrs(*o) * m;
  return m;
}

// What the active part of a subtree covers, in `space`'s coordinates, by its sprites and
// colliders. False when nothing in it has a size.
bool subtreeBounds(const SceneObject& o, const SceneObject& space, Rect& out, bool& any) {
  // An inactive object hides its whole subtree. The return value is the running `any`, so it can
  // be true because of a sibling measured earlier.
  if (!o.activeSelf()) return any;
  auto add = [&](Rect local) {
    if (local.empty()) return;
    const Rect r = boundsOf(toAncestor(o, space), local);
    // The first rectangle replaces `out`, since uniting with its starting value could stretch the
    // bounds.
    out = any ? unite(out, r) : r;
    any = true;
  };
  if (const auto* s = o.GetComponent<Sprite>()) add({-s->width / 2, -s->height / 2, s->width, s->height});
  if (const auto* c = o.GetComponent<Collider>()) add(c->localRect());
  for (const auto& ch : o.children()) subtreeBounds(*ch, space, out, any);
  return any;
}

}  // namespace

const FieldList& ScrollList::fields() const {
  static const FieldList list = FieldTable<ScrollList>()
                                    .addRef("content", &ScrollList::content)
                                    .add("width", &ScrollList::width)
                                    .add("height", &ScrollList::height)
                                    .add("offset", &ScrollList::offset)
                                    .add("horizontal", &ScrollList::horizontal)
                                    .add("wheelStep", &ScrollList::wheelStep)
                                    .addProperty("scroll", &ScrollList::scroll, &ScrollList::setScroll)
                                    .list();
  return list;
}

const OpList& ScrollList::ops() const {
  static const OpList list = OpTable<ScrollList>()
                                 .add("ScrollTo", &ScrollList::ScrollTo)
                                 .add("ShowRow", &ScrollList::ShowRow)
                                 .add("maxScroll", &ScrollList::maxScroll)
                                 .list();
  return list;
}

Rect ScrollList::windowRect() const { return {offset[0] - width / 2, offset[1] - height / 2, width, height}; }

bool ScrollList::contentBounds(Rect& out) const {
  if (!content) return false;
  bool any = false;
  // Inactive rows add nothing, so hiding the last rows shortens the scroll range.
  for (const auto& row : content->children()) subtreeBounds(*row, gameObject(), out, any);
  if (!any) return false;
  // As they would lie at scroll 0.
  if (horizontal)
    out.x += scroll;
  else
    out.y -= scroll;
  return true;
}

// With y up, the vertical range is how far the rows reach below the window: a window bottom of
// -100 and a lowest row edge of -350 give 250.
float ScrollList::maxScroll() const {
  Rect b;
  if (!contentBounds(b)) return 0;
  const Rect w = windowRect();
  return horizontal ? std::max(0.0f, (b.x + b.w) - (w.x + w.w)) : std::max(0.0f, w.y - b.y);
}

void ScrollList::ScrollTo(float to) {
  // Must be read before `scroll` changes, because contentBounds relies on the old value still
  // matching the content's position.
  const float most = maxScroll();
  scroll = std::isfinite(to) ? std::clamp(to, 0.0f, most) : 0.0f;
  place();
}

void ScrollList::place() {
  if (!content) return;
  // The rest position is taken once, before the first shift. Later calls start from it, so shifts
  // never add up, and a position written to the content from elsewhere is overwritten.
  if (!restKnown_) {
    rest_ = content->transform().localPosition;
    restKnown_ = true;
  }
  Vec3 p = rest_;
  if (horizontal)
    p.x -= scroll;
  else
    p.y += scroll;
  content->transform().localPosition = p;
}

bool ScrollList::bringIntoView(const SceneObject& row) {
  if (!content || !row.isDescendantOf(*content)) return false;
  Rect r;
  bool any = false;
  // A row without any size is treated as a point at its origin.
  if (!subtreeBounds(row, gameObject(), r, any)) {
    const Vec2 at = toAncestor(row, gameObject()).origin();
    r = {at.x, at.y, 0, 0};
  }
  // How far the rows move: up (vertical) or left (horizontal) as scroll grows.
  const Rect w = windowRect();
  // The second test in each branch sees the row as already moved by `d` and wins. For a window
  // from -100 to 100 and a row from -130 to 120, the bottom asks for 30, which would put the top
  // at 150, so `d` becomes -20.
  float d = 0;
  if (horizontal) {
    if (r.x + r.w > w.x + w.w) d = r.x + r.w - (w.x + w.w);
    if (r.x - d < w.x) d = r.x - w.x;  // a row wider than the window shows its left
  } else {
    if (r.y < w.y) d = w.y - r.y;
    if (r.y + r.h + d > w.y + w.h) d = w.y + w.h - (r.y + r.h);  // a tall row shows its top
  }
  const float to = scroll + d;
  ScrollTo(to);
  return true;
}

bool ScrollList::ShowRow(const std::string& name) {
  const SceneObject* row = content ? content->child(name) : nullptr;
  return row && bringIntoView(*row);
}

void ScrollList::Awake() { place(); }

bool ScrollList::OnBeginDrag() { return content != nullptr; }

void ScrollList::OnDrag(Vec2 screenDelta) {
  // Subtracting the mapped origin cancels the translation, leaving the drag turned and scaled into
  // this object's units.
  const Affine2 toLocal = scene().objectToScreen(gameObject()).inverse();
  const Vec2 d = toLocal.apply(screenDelta) - toLocal.apply({0, 0});
  ScrollTo(horizontal ? scroll - d.x : scroll + d.y);
}

// Positive notches move toward the start: at a wheelStep of 90, one notch takes 200 to 110. The
// wheel counts as handled even when the list is already at its end.
bool ScrollList::OnScrollWheel(float notches) {
  if (!content) return false;
  ScrollTo(scroll - notches * wheelStep);
  return true;
}

// The walk starts at the parent, so a list on `object` itself is not asked. Each outer list
// measures the object after the inner ones have moved it.
void revealInScrollLists(SceneObject& object) {
  for (SceneObject* o = object.parent(); o; o = o->parent())
    for (ScrollList* list : o->GetComponents<ScrollList>())
      if (list->isActiveAndEnabled()) list->bringIntoView(object);
}

ZB_REGISTER_COMPONENT(ScrollList);

}  // namespace zb
