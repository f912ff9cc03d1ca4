// Scene: the frame's drawing commands, back to front.
#include "engine/Scene.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/RichText.h"
#include "engine/ScrollList.h"
#include "engine/Sprite.h"

namespace zb {

namespace {
// drawable's order, then tree order.
struct SortKey {
  // Fields are compared from the top down, so a later one matters only when those above it are
  // equal: anything on a canvas draws over the world, even a world sprite of order 100 against a
  // canvas one of order 0.
  int group = 0;  // 0 world, 1 a canvas
  int canvasOrder = 0;
  // Keeps canvases of equal order apart. With indexes 3 and 9, everything on the first is drawn
  // before anything on the second, whatever the orders inside them.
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
  // Leaves before an index is taken, and takes the whole subtree with it.
  if (!o.activeSelf()) return;
  // Numbered before the children, so at equal order a child is drawn over its parent.
  const int mine = walk.index++;
  const Transform& t = o.transform();
  Affine2 toScreen = parentToScreen * Affine2::trs(t.localPosition.xy(), t.localRotation, t.localScale);
  if (auto* c = o.GetComponent<Canvas>(); c && c->enabled()) {
    canvas = &o;
    walk.canvasIndex.emplace(&o, mine);
    toScreen = Canvas::toScreen();  // a canvas's own placement is not used
  }
  // Called with the clip from above: a scroll list's window cuts its children, not the list's own
  // object.
  f(o, canvas, mine, toScreen, clip);
  Rect window;
  if (auto* list = o.GetComponent<ScrollList>(); list && list->isActiveAndEnabled()) {
    window = boundsOf(toScreen, list->windowRect());
    // Nested lists show only the overlap: windows spanning 0 to 100 and 50 to 150 leave 50 to 100.
    if (clip) window = intersection(window, *clip);
    // Points at a local, which is enough because the recursion below ends before this call
    // returns.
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
    // at() relies on walkActive having entered the canvas before it visits the canvas's object or
    // anything beneath it.
    k.canvasIndex = canvasIndex.at(canvas);
  }
  k.order = order;
  k.treeIndex = treeIndex;
  return k;
}
}  // namespace

bool Scene::isDrawn(const Component& c, Drawn drawn) {
  return drawn == Drawn::Live ? c.isActiveAndEnabled() : c.enabled() && c.gameObject().activeInHierarchy();
}

void Scene::buildDrawList(DrawList& out, Drawn drawn) const {
  out.clear();
  const Camera* cam = worldCamera(drawn);
  if (cam) out.clearColor = cam->clearColor;
  // Commands are sorted by index: moving whole commands about costs more than building them.
  std::vector<SortKey> keys;
  std::vector<DrawCommand>& items = out.commands;
  // keys[i] belongs to items[i]. The sort at the end depends on the two growing together, so
  // commands are added through here.
  auto push = [&](const SortKey& k, DrawCommand&& cmd) {
    keys.push_back(k);
    items.push_back(std::move(cmd));
  };
  Walk walk;
  walk.view = cam ? cam->worldToScreen() : Canvas::toScreen();
  const auto& canvasIndex = walk.canvasIndex;
  auto visitObject = [&](const SceneObject& o, const SceneObject* canvas, int treeIndex,
                         const Affine2& toScreen, const Rect* clip) {
    // Nothing can show through an empty window. The walk still goes on to the children, so tree
    // indexes do not depend on clipping.
    if (clip && clip->empty()) return;
    // Marks where this object's commands begin, for the clip to be set on them alone below.
    const std::size_t first = items.size();
    for (const auto& c : o.components()) {
      if (!isDrawn(*c, drawn)) continue;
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
        // An Image is also a Sprite, so it is drawn by this branch with its fill added.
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
          // Particle positions are in the object's own space: moving, turning or scaling the
          // object carries its particles along.
          cmd.sprite.toScreen = base * Affine2::translation(part.position);
          cmd.sprite.size = {p->size, p->size};
          // The share of life left fades the alpha: age 0.5 of lifetime 2 leaves 0.75, so alpha
          // 0.8 becomes 0.6. A lifetime of 0 gives alpha 0 and avoids the division, and the clamp
          // covers ages past the end.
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
  // One Walk serves all the roots, so the index runs on from one root's tree to the next.
  for (const auto& r : roots_) walkActive(*r, nullptr, walk.view, nullptr, walk, visitObject);
  std::vector<std::size_t> byKey(items.size());
  for (std::size_t i = 0; i < byKey.size(); ++i) byKey[i] = i;
  // Stable because commands of one object with the same order have equal keys; they stay in
  // component order, and particles in their list order. Orders 5, 0, 5 on one object give the
  // indexes 1, 0, 2.
  std::stable_sort(byKey.begin(), byKey.end(),
                   [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<DrawCommand> sorted;
  sorted.reserve(items.size());
  // Each index occurs once in byKey, so no command is moved from twice.
  for (std::size_t i : byKey) sorted.push_back(std::move(items[i]));
  out.commands = std::move(sorted);
}

}  // namespace zb
