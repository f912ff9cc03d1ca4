// The game's HUD (with the ad controller and the primary service's side) in the hub's small
// scene, both ad services played by fakes the test drives, and stand-ins for the screens that
// pay rewards 5 to 9 and for the yard's auto-run button.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/VantaAdsReward.h"
#include "engine/Component.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/AdService.h"
#include "platform/NetworkStatus.h"
#include "platform/PrefsStore.h"
#include "platform/RewardedVideoService.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/TaggedPrefs.h"
#include "support/FreshGame.h"
#include "support/GameSceneSupport.h"

namespace adstest {

// Plays the primary service in two halves: Load answers its listener before it returns, while Show
// only stores the listener. A shown video therefore stays open until the test calls End or a
// callback of shown itself, which lets a test change state between show and finish.
class FakePrimary final : public zb::RewardedVideoService {
 public:
  // Read at each Load, so changing it after Build affects only later loads; a video the game
  // already holds stays available.
  bool fill = true;
  int loads = 0;
  int shows = 0;
  std::string placement;
  // Kept after End, so a test can send the same completion twice or report a late failure.
  zb::RewardedVideoListener shown;  // the listener of the last show
  void Initialize(const std::string&, bool, std::function<void(bool, const std::string&)> done) override {
    if (done) done(true, "fake");
  }
  void Load(const std::string& p, zb::RewardedVideoListener l) override {
    ++loads;
    if (fill)
      l.loaded(p);
    else
      l.failedToLoad(p, "NO_FILL", "fake");
  }
  void Show(const std::string& p, zb::RewardedVideoListener l) override {
    ++shows;
    placement = p;
    shown = std::move(l);
  }
  // Needs an earlier Show, which supplies both the listener and the placement handed back to it.
  void End(zb::ShowCompletion state) { shown.showComplete(placement, state); }
};

// Holds at most one video: LoadRewarded sets rewardedLoaded and ShowRewarded uses it up. A show
// with nothing loaded returns early, leaving shows and the stored callbacks unchanged.
class FakeSecondary final : public zb::StubAdService {
 public:
  bool fill = true;
  bool rewardedLoaded = false;
  int rewardedLoads = 0;
  int shows = 0;
  // Kept apart so a test picks the order of the two events, such as closing before earning, or
  // repeats one of them.
  std::function<void()> earned, closed;
  void LoadRewarded(const std::string&) override {
    ++rewardedLoads;
    // Without fill the flag is left as it was, so a video loaded earlier can still be shown.
    if (fill) rewardedLoaded = true;
  }
  bool IsRewardedLoaded() const override { return rewardedLoaded; }
  void ShowRewarded(std::function<void()> e, std::function<void()> c) override {
    if (!rewardedLoaded) return;
    rewardedLoaded = false;
    ++shows;
    earned = std::move(e);
    closed = std::move(c);
  }
};

// Records the operations it is asked for; its class name is the screen it stands in for.
class StandIn final : public zb::Component {
 public:
  std::string name = "StandIn";
  std::vector<std::string> calls;  // "op" or "op arg"
  const char* className() const override { return name.c_str(); }
  const zb::OpList& ops() const override { return ops_; }
  // Registers op with the given number of text parameters. Each call is logged as the name
  // followed by its arguments, so get_prrent_rubi called with 3 becomes "get_prrent_rubi 3".
  void Answer(const std::string& op, int arguments) {
    zb::OpInfo info;
    info.name = op;
    info.params.assign(arguments, zb::ValueKind::Text);
    info.invoke = [this, op](void*, const std::vector<std::string>& args, std::string*, std::string*) {
      std::string line = op;
      for (const auto& a : args) line += " " + a;
      calls.push_back(line);
      return true;
    };
    ops_.push_back(std::move(info));
  }

 private:
  zb::OpList ops_;
};

inline std::string hubScenePath() {
  return std::string(ZURBIKE_ASSET_DIR) + "/../tests/shell/fixtures/hub_scene.json";
}

class AdsTest : public zbtest::GameSceneTest {
 protected:
  void SetUp() override {
    // Table tests call SetUp again for every row, so the fakes start over here; otherwise counts
    // and loaded videos would leak into the next row. It also means that fill has to be set after
    // SetUp and before Build.
    primary = FakePrimary{};
    secondary = FakeSecondary{};
    GameSceneTest::SetUp();
    // The services are registered by address, and the fakes are members of the fixture, so the
    // assignments above reset them without moving them.
    zb::setAdService(&secondary);
    zb::setRewardedVideoService(&primary);
  }

  // Builds the scene with the stand-ins, then runs past both services' start-up loads.
  void Build() {
    std::string error;
    // A failed ASSERT leaves only Build, not the test that called it, so the pointers below may
    // still be null afterwards.
    ASSERT_TRUE(zbtest::buildAndWake(scene, hubScenePath(), &error)) << error;
    hub = scene.FindObjectOfType<UIManager>(true);
    ads = scene.FindObjectOfType<AdsManager>(true);
    vanta = scene.FindObjectOfType<VantaAdsReward>(true);
    ASSERT_TRUE(hub && ads && vanta);
    hubStandIn = StandInOn(hub->gameObject(), "HubStandIn");
    for (const char* op : {"GetReward_3be", "GetReward_3be_pvp"}) hubStandIn->Answer(op, 0);
    hubStandIn->Answer("get_prrent_rubi", 1);
    env = StandInOn(*scene.createObject("EnvStandIn"), "Env");
    env->Answer("Chuchum_Cupon", 0);
    gacha = StandInOn(*scene.createObject("GachaStandIn"), "GachaBG");
    gacha->Answer("gacha_1_logic", 0);
    yard = StandInOn(*scene.createObject("YardStandIn"), "madang_place");
    yard->Answer("CheckHaveAuto", 0);
    ads->aEnv = &env->gameObject();
    ads->aGachaBG = &gacha->gameObject();
    ads->amadang_place = &yard->gameObject();
    Wait(2.1);
    // Drops the sounds of the start-up, so a test sees only those it causes itself.
    audio.played.clear();
  }

  static StandIn* StandInOn(zb::SceneObject& object, const char* className) {
    auto* s = object.AddComponent<StandIn>();
    s->name = className;
    return s;
  }

  // Gives the text only while the message object is active, so an empty result covers a hidden
  // message as well as a missing one.
  std::string Message() const {
    auto* label = hub->MessageObj ? hub->MessageObj->GetComponentInChildren<zb::Label>(true) : nullptr;
    return hub->MessageObj && hub->MessageObj->activeInHierarchy() && label ? label->text : "";
  }
  // Every call any stand-in got, in the order of the stand-ins.
  std::vector<std::string> ForeignCalls() const {
    std::vector<std::string> all;
    // The yard is not in this list; tests read yard->calls directly. That is why the auto-run
    // reward, which does call the yard, is expected to give an empty list here.
    for (StandIn* s : {hubStandIn, env, gacha})
      for (const auto& c : s->calls) all.push_back(std::string(s->name) + "." + c);
    return all;
  }

  FakePrimary primary;
  FakeSecondary secondary;
  // Null until Build fills them in. They point into the scene, so they must not be used after
  // scene.clear().
  UIManager* hub = nullptr;
  AdsManager* ads = nullptr;
  VantaAdsReward* vanta = nullptr;
  StandIn* hubStandIn = nullptr;
  StandIn* env = nullptr;
  StandIn* gacha = nullptr;
  StandIn* yard = nullptr;
};

}  // namespace adstest
