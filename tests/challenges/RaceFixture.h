// The race track, its racers, the PvP rival and the HUD in a small scene (stand-ins for the
// ride's managers and the hero), with the hub's calls that belong to the place frame recorded
// by a probe on the hub's object.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameSceneSupport.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/NetworkStatus.h"
#include "platform/PrefsStore.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/TaggedPrefs.h"

namespace racetest {

// Records the place-frame operations the race pieces reach on the hub by name.
class HubCallProbe : public zb::Component {
 public:
  const char* className() const override { return "HubCallProbe"; }
  const zb::OpList& ops() const override;
  void give_up() { calls.push_back("give_up"); }
  void Enter_pvp_Place() { calls.push_back("Enter_pvp_Place"); }
  void Enter_Race_Place(int order) { calls.push_back("Enter_Race_Place " + std::to_string(order)); }
  std::vector<std::string> calls;
};

class RaceTest : public zbtest::GameSceneTest {
 protected:
  void TearDown() override;

  // Builds the scene and runs its first frame.
  void Build();
  zb::SceneObject* Find(const std::string& path) const;  // "/World/Race/race_obj" style
  template <class T>
  T* Get(const std::string& path) const {
    zb::SceneObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Shows the track for tier `tier` as the race entry does: tier set, track shown, its stage.
  void EnterRace(int tier);
  void EnterPvp(const BigAmount& speedTotal);
  // Calls the probe saw for `op`.
  int Calls(const std::string& op) const;

  UIManager* hub = nullptr;
  HubCallProbe* probe = nullptr;
};

}  // namespace racetest
