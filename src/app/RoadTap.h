// Where a tap that names no point lands: the lower middle of the screen, nearest its centre
// first, so it hits the road in front of the hero unless a button covers that spot. The
// console's `tap` and the window's tap keys both tap there.
#pragma once

#include <optional>

#include "engine/Geometry.h"

namespace zb {

class Scene;

// The first point of the road no UI covers; none when UI covers all of it (a popup is open).
std::optional<Vec2> freeRoadSpot(const Scene& scene);

// `count` touches, ids from `firstId` on, pressed and released there before the next frame:
// that frame sees them begin, the one after end. False (and no touch) when no spot is free.
bool tapRoad(Scene& scene, int firstId, int count = 1);

}  // namespace zb
