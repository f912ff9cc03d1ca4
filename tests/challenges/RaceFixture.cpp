/*
 * Builds the small race scene and puts it into the state a race or a PvP match starts from. Build
 * must run first, since it finds the hub and the probe that the other helpers and the tests use.
 * EnterRace and EnterPvp then set GameVar before showing objects, so whatever wakes with them
 * finds its values. Calls reads back what the hub was asked to do.
 */
#include "RaceFixture.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"

namespace racetest {

// Registration lets the scene file create the probe by its class name, which Build relies on.
ZB_REGISTER_COMPONENT(HubCallProbe);

// The strings are the names callers use, so they must match exactly. The table is built once and
// shared by all probes.
const zb::OpList& HubCallProbe::ops() const {
  static const zb::OpList list = zb::OpTable<HubCallProbe>()
                                     .add("give_up", &HubCallProbe::give_up)
                                     .add("Enter_pvp_Place", &HubCallProbe::Enter_pvp_Place)
                                     .add("Enter_Race_Place", &HubCallProbe::Enter_Race_Place)
                                     .list();
  return list;
}

void RaceTest::TearDown() {
  GameSceneTest::TearDown();
  zb::setNetworkReachable(true);
}

void RaceTest::Build() {
  std::string error;
  const std::string file =
      std::string(ZURBIKE_ASSET_DIR) + "/../tests/challenges/fixtures/race_scene.json";
  ASSERT_TRUE(zbtest::buildAndWake(scene, file, &error)) << error;
  hub = scene.FindObjectOfType<UIManager>(true);
  ASSERT_NE(hub, nullptr);
  probe = hub->gameObject().GetComponent<HubCallProbe>();
  ASSERT_NE(probe, nullptr);
  Frames(1);
  // Cleared after the first frame, so tests see only sounds they cause themselves.
  audio.played.clear();
}

// The path needs its leading slash, which is cut off. "/World/Race/race_obj" splits into root
// "World" and "Race/race_obj", looked up below it. An unknown root gives null.
zb::SceneObject* RaceTest::Find(const std::string& path) const {
  std::string rest = path.substr(1);
  const auto slash = rest.find('/');
  const std::string root = rest.substr(0, slash);
  for (const auto& r : scene.roots())
    if (r->name == root)
      return slash == std::string::npos ? r.get() : r->Find(rest.substr(slash + 1));
  return nullptr;
}

void RaceTest::EnterRace(int tier) {
  GameVar.race_sort = tier;
  GameVar.place = "race";
  Find("/World/Race/race_obj")->SetActive(true);
  if (std::string* target = GameVar.race_distance(tier))
    GameVar.total_distance = BigAmount::parseOr(*target, 0);
  for (int t = 1; t <= 6; ++t)
    Find("/World/Race/racer_" + std::to_string(t) + "_stage")->SetActive(t == tier);
  hub->race_ui_obj->SetActive(true);
}

void RaceTest::EnterPvp(const BigAmount& speedTotal) {
  GameVar.zur_speed_big_total = speedTotal;
  GameVar.race_sort = 1;
  GameVar.place = "pvp";
  Find("/World/Race/race_obj")->SetActive(true);
  Find("/World/Race/pvp_char")->SetActive(true);
  hub->pvp_ui_obj->SetActive(true);
}

// Matches whole entries, so a race entry is counted as "Enter_Race_Place 3", number included.
int RaceTest::Calls(const std::string& op) const {
  return static_cast<int>(std::count(probe->calls.begin(), probe->calls.end(), op));
}

}  // namespace racetest
