/*
 * Looks up a fixed dressing by order, checks it against the caller's collections, then switches
 * the backdrops and retiles the strips. All checks come before the first change, so a refused
 * order leaves the track as it was.
 */
#include "challenges/RaceDressing.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Sprite.h"

namespace {

struct Tiles {
  int collection;  // index into the hub's collections; -1 leaves the strip's tiles as they are
  const char* sprite;
};

struct Dressing {
  bool sky, universe, middle;
  Tiles bg, bg_1, bg_2;
};

// Orders 1, 2 and 5 share one look; an order outside 1..6 gives null, which DressRaceTrack turns
// into false.
const Dressing* DressingOf(int order) {
  static const Dressing kEarth{true, false, true,
                               {0, "bg_ground_race1_1"}, {0, "bg_ground_race1_2"}, {0, "bg_ground_race2_3"}};
  static const Dressing kGiants{true, false, true,
                                {2, "bg_ground_giant_line"}, {2, "bg_ground_1"}, {2, "bg_ground_2"}};
  // The middle strip is hidden here, so its -1 keeps whatever tiles it last wore.
  static const Dressing kSpace{false, true, false,
                               {0, "bg_ground_race2_1"}, {-1, nullptr}, {1, "bg_ground_race3_3"}};
  static const Dressing kLight{true, false, true,
                               {1, "bg_ground_race10_1"}, {0, "bg_ground_race2_2"}, {0, "bg_ground_race2_3"}};
  switch (order) {
    case 1: case 2: case 5: return &kEarth;
    case 3: return &kGiants;
    case 4: return &kSpace;
    case 6: return &kLight;
    default: return nullptr;
  }
}

// Tiles are found by child name "0" to "9"; a missing strip, tile or Sprite is skipped. The
// collection goes to every tile in a first pass, and the sprite names follow in a second.
void DressStrip(zb::SceneObject* strip, const std::string& collection, const char* sprite) {
  if (!strip) return;
  auto each = [strip](auto&& f) {
    for (int i = 0; i < 10; ++i)
      if (zb::SceneObject* tile = strip->child(std::to_string(i)))
        if (auto* s = tile->GetComponent<zb::Sprite>()) f(*s);
  };
  each([&](zb::Sprite& s) { s.collection = collection; });
  each([&](zb::Sprite& s) { s.SetSprite(sprite); });
}

}  // namespace

bool DressRaceTrack(const RaceTrack& track, const std::array<std::string, 3>& collections,
                    int order) {
  const Dressing* d = DressingOf(order);
  if (!d) return false;
  // A collection of -1 passes, while an index past the list or an empty collection name refuses
  // the whole dressing.
  for (const Tiles* t : {&d->bg, &d->bg_1, &d->bg_2})
    if (t->collection >= static_cast<int>(collections.size()) ||
        (t->collection >= 0 && collections[t->collection].empty()))
      return false;
  zb::SetShown(track.sky, d->sky);
  zb::SetShown(track.universe, d->universe);
  zb::SetShown(track.bg_1, d->middle);
  zb::SetShown(track.bg, true);
  zb::SetShown(track.bg_2, true);
  const std::pair<zb::SceneObject*, const Tiles*> strips[] = {
      {track.bg, &d->bg}, {track.bg_1, &d->bg_1}, {track.bg_2, &d->bg_2}};
  for (const auto& [strip, tiles] : strips)
    if (tiles->collection >= 0) DressStrip(strip, collections[tiles->collection], tiles->sprite);
  return true;
}
