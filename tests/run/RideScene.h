// A small game scene for ride tests: the real hero, managers and ride HUD prefabs under the
// roots the game uses, a stand-in HUD root with the hub and one UI button, driven by the virtual
// clock in frames of 1/256 s (exact in binary, so timer times land where the rules say).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneObject.h"
#include "platform/PrefsStore.h"
#include "run/Deokki.h"
#include "run/Rotate.h"
#include "run/ZoomCam_1.h"
#include "run/GameManager.h"
#include "run/GiftTimer.h"
#include "run/TouchManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

namespace ride_test {

inline std::string fixturePath(const char* name) {
  std::string here = __FILE__;
  return here.substr(0, here.find_last_of('/')) + "/fixtures/" + name;
}

class RideScene {
 public:
  static constexpr float kFrame = 1.0f / 256;
  // The road point taps land on: below the HUD's gauges, clear of every UI collider.
  static constexpr zb::Vec2 kRoad{360, 900};
  static constexpr zb::Vec2 kButton{360, 140};  // the fixture's UI-tagged button

  // `prepare` adjusts the fresh record before the scene is built.
  template <class F>
  explicit RideScene(F&& prepare, unsigned seed = 1) {
    GameVar = GameVarRecord{};
    GameVar.GAME_FIRST_NOTICE = true;
    zb::Preferences().openMemory();
    zb::rng().seed(seed);
    prepare();
    build();
  }
  RideScene() : RideScene([] {}) {}
  ~RideScene() { scene.clear(); }

  void build() {
    scene.setAssetDir(ZURBIKE_ASSET_DIR);
    std::vector<zb::SceneObject*> roots;
    std::string error;
    zb::SceneBuilder builder(scene);
    if (!builder.buildScene(fixturePath("ride_scene.json"), roots, &error)) {
      ADD_FAILURE() << error;
      return;
    }
    for (zb::SceneObject* r : roots) scene.wake(*r);
    touch = scene.FindObjectOfType<TouchManager>(true);
    game = scene.FindObjectOfType<GameManager>(true);
    hub = scene.FindObjectOfType<UIManager>(true);
    gift = scene.FindObjectOfType<GiftTimer>(true);
    hero = scene.FindObjectOfType<Deokki>(true);
    frames(1);  // Start runs
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) scene.step(kFrame);
  }
  // Runs whole frames until `seconds` more of game time have passed.
  void run(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

  // One frame in which `n` touches begin at `where`; they end in the next frame.
  void tap(int n = 1, zb::Vec2 where = kRoad) {
    for (int i = 0; i < n; ++i) scene.input().press(100 + i, where);
    frames(1);
    for (int i = 0; i < n; ++i) scene.input().release(100 + i, where);
  }

  zb::SceneObject* object(const std::string& path) const { return scene.find(path); }
  zb::Animator* heroAnim() const { return hero->gameObject().GetComponent<zb::Animator>(); }
  std::string labelText(zb::Label* l) const { return l ? l->text : "<none>"; }

  zb::Scene scene;
  TouchManager* touch = nullptr;
  GameManager* game = nullptr;
  UIManager* hub = nullptr;
  GiftTimer* gift = nullptr;
  Deokki* hero = nullptr;
};

}  // namespace ride_test
