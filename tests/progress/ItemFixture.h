// The item screens in a small scene: the HUD (item popup, draw screen, mission popup), the yard
// display and the booster on a stand-in hero, with stand-ins for the ride managers. A fresh
// record, an empty preferences store, the sounds played recorded, a second ad service whose
// video the test plays to the end, and presses that go through the scene's hit testing.
#pragma once

#include <gtest/gtest.h>

#include "support/FreshGame.h"
#include "support/GameSceneSupport.h"
#include "support/ScriptedDraw.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/AdService.h"
#include "platform/NetworkStatus.h"
#include "platform/PrefsStore.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/TaggedPrefs.h"

namespace itemtest {

// The second ad service with a rewarded video ready when `loaded`; a shown video waits until
// the test finishes it.
class VideoAds final : public zb::StubAdService {
 public:
  bool loaded = false;
  std::function<void()> earned;
  bool IsRewardedLoaded() const override { return loaded; }
  void ShowRewarded(std::function<void()> onEarned, std::function<void()>) override {
    earned = std::move(onEarned);
  }
  // The player watched the video to the end.
  void Finish() {
    if (auto f = std::exchange(earned, {})) f();
  }
};

using zbtest::NextDrawIs;

class ItemTest : public zbtest::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    GameVar.REMOVE_ADS = true;
    zb::setAdService(&ads);
    zb::rng().seed(1);
  }

  // Builds the scene and runs its first frames (the hub's and the ad controller's start).
  void Build() {
    std::string error;
    const std::string path =
        std::string(ZURBIKE_ASSET_DIR) + "/../tests/progress/fixtures/item_scene.json";
    ASSERT_TRUE(zbtest::buildAndWake(scene, path, &error)) << error;
    hub = scene.FindObjectOfType<UIManager>(true);
    ASSERT_NE(hub, nullptr);
    Wait(0.3);
    Sounds();
  }

  template <class T>
  T* Find() const {
    return scene.FindObjectOfType<T>(true);
  }

  // Runs a hub operation by name, as its button does.
  void Hub(const char* op) {
    std::string error;
    EXPECT_TRUE(hub->call(op, {}, nullptr, &error)) << op << ": " << error;
    Frames(1);
  }

  // A press through hit testing; false when no such button is visible.
  bool Press(const std::string& binding, std::optional<std::string_view> argument = std::nullopt) {
    zb::SceneObject* button = ButtonFor(binding, argument);
    if (!button) return false;
    PressOn(*button);
    return true;
  }

  static bool Has(const std::vector<std::string>& sounds, const std::string& name) {
    return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
  }
  // The text of the message box (the last message shown).
  std::string Message() const {
    auto* label = hub->MessageObj ? hub->MessageObj->GetComponentInChildren<zb::Label>(true)
                                  : nullptr;
    return label ? label->text : "";
  }
  static std::string TextAt(zb::SceneObject* root, const std::string& path) {
    zb::SceneObject* o = root ? root->Find(path) : nullptr;
    auto* label = o ? o->GetComponentInChildren<zb::Label>(true) : nullptr;
    return label ? label->text : "<none>";
  }
  static bool Shown(zb::SceneObject* root, const std::string& path) {
    zb::SceneObject* o = root ? root->Find(path) : nullptr;
    return o && o->activeInHierarchy();
  }

  VideoAds ads;
  UIManager* hub = nullptr;
};

}  // namespace itemtest
