// Where the touches land that the console, the tap keys and the automatic player make.
//
// A tap that names no point lands in the lower middle of the screen, nearest its centre first,
// so it hits the road in front of the hero unless a button covers that spot. A press of a
// button named by its binding lands at the centre of the first such button that shows and
// is not covered, as a player's finger would.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Geometry.h"

namespace zb {

class Scene;

// The first point of the road no UI covers; none when UI covers all of it (a popup is open).
std::optional<Vec2> freeRoadSpot(const Scene& scene);

// `count` touches, ids from `firstId` on, pressed and released there before the next frame:
// that frame sees them begin, the one after end. False (and no touch) when no spot is free.
bool tapRoad(Scene& scene, int firstId, int count = 1);

// The centre of a visible, uncovered button bound to `op` of a component of class `owner`
// (with that argument, when one is given); a row scrolled out of its list's window is scrolled
// in first. None when no such button shows.
std::optional<Vec2> buttonSpot(Scene& scene, std::string_view owner, std::string_view op,
                               std::optional<std::string_view> argument = std::nullopt);

}  // namespace zb
