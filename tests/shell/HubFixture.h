// The game's HUD prefab in a small scene (a stand-in for the managers and the hero), with the
// sounds and ads it asks for recorded, a fresh record and an empty preferences store.
#pragma once

#include <gtest/gtest.h>

#include "support/FreshGame.h"
#include "support/GameSceneSupport.h"

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneObject.h"
#include "platform/AdService.h"
#include "platform/NetworkStatus.h"
#include "platform/PrefsStore.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/TaggedPrefs.h"

namespace hubtest {

using zbtest::RecordingAudio;

class FakeAds final : public zb::StubAdService {
 public:
  bool loaded = true;
  int interstitialsShown = 0;
  int interstitialLoads = 0;
  void LoadInterstitial(const std::string&) override { ++interstitialLoads; }
  bool IsInterstitialLoaded() const override { return loaded; }
  void ShowInterstitial() override {
    if (loaded) ++interstitialsShown;
  }
};

inline std::string fixturePath(const std::string& name) {
  return std::string(ZURBIKE_ASSET_DIR) + "/../tests/shell/fixtures/" + name;
}

// The HUD's popups the hub opens on the backdrop: opener, closer, and the hub's field that holds
// the popup.
struct HudPopup {
  const char* open;
  const char* close;
  zb::SceneObject* UIManager::*popup;
};
inline const std::vector<HudPopup> kHudPopups = {
    {"info", "x_info", &UIManager::InfoPop},
    {"upgrade", "x_upgrade", &UIManager::UpgradePop},
    {"tekbepop", "x_tekbepop", &UIManager::TekbePop},
    {"itempop", "x_itempop", &UIManager::ItemPop},
    {"speedpop", "x_speedpop", &UIManager::SpeedFightPop},
    {"powerpop", "x_powerpop", &UIManager::PowerRacePop},
    {"racepop", "x_racepop", &UIManager::RacePop},
    {"pvppop", "x_pvppop", &UIManager::PvpPop},
    {"env", "x_env", &UIManager::Env},
    {"chulcheck", "x_chulcheck", &UIManager::ChulCheck},
    {"adspop", "x_adspop", &UIManager::AdsPop},
    {"missionpop", "x_missionpop", &UIManager::MissionPop},
    {"gachapop", "x_gachapop", &UIManager::GachaPop},
    {"fr", "x_fr", &UIManager::Fr},
};

class HubTest : public zbtest::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    zb::setAdService(&ads);
  }
  void TearDown() override {
    GameSceneTest::TearDown();
    zb::setNetworkReachable(true);
  }

  // Builds the fixture scene and runs its first frame (the hub's start).
  void Build() {
    std::string error;
    ASSERT_TRUE(zbtest::buildAndWake(scene, fixturePath("hub_scene.json"), &error)) << error;
    hub = scene.FindObjectOfType<UIManager>(true);
    ASSERT_NE(hub, nullptr);
    Frames(1);
    audio.played.clear();
  }

  // Runs a hub operation by name, as its button does.
  void Run(const char* op) {
    std::string error;
    EXPECT_TRUE(hub->call(op, {}, nullptr, &error)) << op << ": " << error;
  }

  FakeAds ads;
  UIManager* hub = nullptr;
};

}  // namespace hubtest
