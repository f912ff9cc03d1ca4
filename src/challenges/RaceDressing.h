// How the race track is dressed for a tier: which backdrops show and which ground tile every
// strip wears (PvP rides on tier 1's track). A tile's collection is set before its name, since
// the name is looked up in the collection.
#pragma once

#include <array>
#include <string>

namespace zb {
class SceneObject;
}

struct RaceTrack {
  zb::SceneObject* bg = nullptr;    // the track itself, ten tiles "0" .. "9"
  zb::SceneObject* bg_1 = nullptr;  // the middle strip
  zb::SceneObject* bg_2 = nullptr;  // the far strip
  zb::SceneObject* sky = nullptr;
  zb::SceneObject* universe = nullptr;
};

// False, changing nothing, for an order without dressing or a collection index beyond the list.
bool DressRaceTrack(const RaceTrack& track, const std::array<std::string, 3>& collections,
                    int order);
