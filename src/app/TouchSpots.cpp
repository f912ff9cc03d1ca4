/*
 * Picks a screen point that a touch would really reach and, for road taps, sends the touches there
 * through the scene's input. Road points come from a fixed grid tried in order; button points come
 * from the matching buttons, tried one by one.
 */
#include "app/TouchSpots.h"

#include <algorithm>
#include <vector>

#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ScrollList.h"

namespace zb {

namespace {

const std::vector<Vec2>& tapGrid() {
  static const std::vector<Vec2> grid = [] {
    std::vector<Vec2> g;
    for (float y = 720; y <= 1160; y += 40)
      for (float x = 120; x <= 600; x += 40) g.push_back({x, y});
    const Vec2 centre{360, 940};
    // No grid row has y 940, so (360, 920) and (360, 960) tie at distance 20; the stable sort
    // keeps the first pushed, 920, in front.
    std::stable_sort(g.begin(), g.end(), [&](Vec2 a, Vec2 b) {
      return (a - centre).length() < (b - centre).length();
    });
    return g;
  }();
  return grid;
}

}  // namespace

std::optional<Vec2> freeRoadSpot(const Scene& scene) {
  for (const Vec2& p : tapGrid()) {
    SceneObject* hit = scene.Raycast(p);
    if (!hit || hit->tag != "UI") return p;
  }
  return std::nullopt;
}

bool tapRoad(Scene& scene, int firstId, int count) {
  const std::optional<Vec2> spot = freeRoadSpot(scene);
  if (!spot) return false;
  for (int id = firstId; id < firstId + count; ++id) {
    scene.input().press(id, *spot);
    scene.input().release(id, *spot);
  }
  return true;
}

std::optional<Vec2> buttonSpot(Scene& scene, std::string_view owner, std::string_view op,
                               std::optional<std::string_view> argument) {
  for (Button* b : scene.findButtons(owner, op, argument)) {
    SceneObject& object = b->gameObject();
    // Scrolling can move the button, so its rectangle is read only afterwards.
    revealInScrollLists(object);
    const auto rect = scene.screenRectOf(object);
    if (rect && scene.isFrontMostAtCentre(object)) return rect->center();
  }
  return std::nullopt;
}

}  // namespace zb
