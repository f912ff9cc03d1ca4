// The game's HUD, upgrade popup included, in a small scene (stand-ins for the ride managers and
// the hero): a fresh record, an empty preferences store, the sounds played recorded, and presses
// that go through the scene's hit testing like a finger.
#pragma once

#include <gtest/gtest.h>

#include "support/FreshGame.h"
#include "support/GameSceneSupport.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneObject.h"
#include "platform/AdService.h"
#include "platform/NetworkStatus.h"
#include "platform/PrefsStore.h"
#include "progress/UpgradePop.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/TaggedPrefs.h"

// Amounts in failure messages as their digits.
inline void PrintTo(const BigAmount& v, std::ostream* os) { *os << v.toString(); }

namespace upgradetest {

using SilentAds = zb::StubAdService;

class UpgradeTest : public zbtest::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    zb::setAdService(&ads);
  }

  // Builds a scene file of tests/progress and runs the hub's start.
  void Build(const std::string& file) {
    std::string error;
    const std::string path = std::string(ZURBIKE_ASSET_DIR) + "/../tests/progress/" + file;
    ASSERT_TRUE(zbtest::buildAndWake(scene, path, &error)) << error;
    hub = scene.FindObjectOfType<UIManager>(true);
    ASSERT_NE(hub, nullptr);
    Frames(1);
    Sounds();
  }

  // Builds the scene, runs the hub's start and opens the popup.
  void Open() {
    Build("UpgradeScene.json");
    ASSERT_NE(hub->UpgradePop, nullptr);
    pop = hub->UpgradePop->GetComponent<UpgradePop>();
    ASSERT_NE(pop, nullptr);
    hub->upgrade();
    Frames(1);
    Sounds();
  }

  // The reachable button bound to "Class.operation" (a hold button: its press); a failure when
  // there is none.
  zb::SceneObject* ButtonFor(const std::string& binding) {
    zb::SceneObject* button = GameSceneTest::ButtonFor(binding);
    if (!button) ADD_FAILURE() << "no visible button for " << binding;
    return button;
  }

  // Pointer down on the button, held for `seconds` of frames, then up.
  void Hold(const std::string& binding, double seconds) {
    if (zb::SceneObject* button = ButtonFor(binding)) PressOn(*button, seconds);
  }
  void Press(const std::string& binding) { Hold(binding, 0); }

  // The text of the message box (the last message shown).
  std::string Message() const {
    auto* label = hub->MessageObj ? hub->MessageObj->GetComponentInChildren<zb::Label>(true)
                                  : nullptr;
    return label ? label->text : "";
  }
  static int CountOf(const std::vector<std::string>& sounds, const std::string& name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
  }

  std::string Text(zb::Label* label) const { return label ? label->text : "<none>"; }

  SilentAds ads;
  UIManager* hub = nullptr;
  UpgradePop* pop = nullptr;

};

}  // namespace upgradetest
