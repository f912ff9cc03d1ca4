// The real game scene for the place frame, the results and the challenge popups: a fresh record
// past the opening talk, the sounds it plays recorded, and a rewarded-video service a test sets
// to have no video, or one that is watched to the end or skipped.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/FreshGame.h"
#include "support/GameSceneSupport.h"

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/AdService.h"
#include "platform/NetworkStatus.h"
#include "platform/PrefsStore.h"
#include "platform/RewardedVideoService.h"
#include "ads/VantaAdsReward.h"
#include "run/TouchManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/TaggedPrefs.h"

namespace placetest {

class TestVideos final : public zb::StubAdService {
 public:
  enum class Video { None, Watched, Skipped };
  Video video = Video::None;
  int shown = 0;
  bool IsRewardedLoaded() const override { return video != Video::None; }
  void ShowRewarded(std::function<void()> earned, std::function<void()> closed) override {
    if (video == Video::None) return;
    ++shown;
    if (video == Video::Watched && earned) earned();
    if (closed) closed();
  }
};

class PlaceTest : public zbtest::GameSceneTest {
 public:
  void SetUp() override {
    GameSceneTest::SetUp();
    GameVar.REMOVE_ADS = true;
  }
  // The game scene and its first frames; the record as the test left it.
  void Build() {
    std::string error;
    ASSERT_TRUE(scene.loadSceneNow("game", &error)) << error;
    // Only the test's videos: no primary service, and the house ads out of the way.
    zb::setAdService(&videos);
    zb::setRewardedVideoService(nullptr);
    if (auto* primary = scene.FindObjectOfType<VantaAdsReward>(true)) primary->VANTA_ADS_POSSIBLE = false;
    hub = scene.FindObjectOfType<UIManager>(true);
    touch = scene.FindObjectOfType<TouchManager>(true);
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(touch, nullptr);
    Frames(2);
    audio.played.clear();
  }
  // Enters `place` and waits out the countdown (3.3 s): the run rides.
  void EnterAndGo(const char* op) {
    std::string error;
    ASSERT_TRUE(hub->call(op, {}, nullptr, &error)) << error;
    Wait(3.4);
    ASSERT_FALSE(GameVar.TOUCH_STOP) << "the countdown's go";
  }
  // A speed run on `stage` whose steps reach the target at once.
  void WinSpeed(int stage) {
    GameVar.select_checklimit_index = stage;
    EnterAndGo("Enter_Speed_Place");
    GameVar.zur_speed_big_total = BigAmount::parseOr(GameVar.checklimit_distance[stage], 0);
    hub->Speed_checkDistance();
  }
  zb::SceneObject* Panel(const char* name) const { return hub->Result->child(name); }

  TestVideos videos;
  UIManager* hub = nullptr;
  TouchManager* touch = nullptr;
};

}  // namespace placetest
