// The game's world and managers (the real prefabs, under the roots the game uses) with an empty
// HUD canvas, for tests of the moving scene, driven by the virtual clock in frames of 1/256 s
// (exact in binary, so times land where the rules say), with the sounds it plays recorded.
#pragma once

#include <gtest/gtest.h>

#include "support/FreshGame.h"
#include "support/GameSceneSupport.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneObject.h"
#include "platform/PrefsStore.h"
#include "run/Deokki.h"
#include "run/GameManager.h"
#include "state/GameVar.h"
#include "state/TaggedPrefs.h"

namespace world_test {

using zbtest::RecordingAudio;

class WorldScene {
 public:
  static constexpr float kFrame = 1.0f / 256;

  // `prepare` adjusts the fresh record before the scene is built.
  template <class F>
  explicit WorldScene(F&& prepare) : scene(&audio) {
    zbtest::StartFreshGame();
    zb::rng().seed(1);
    prepare();
    scene.setAssetDir(ZURBIKE_ASSET_DIR);
    std::string here = __FILE__;
    const std::string file = here.substr(0, here.find_last_of('/')) + "/WorldScene.json";
    std::string error;
    if (!zbtest::buildAndWake(scene, file, &error)) ADD_FAILURE() << error;
    game = scene.FindObjectOfType<GameManager>(true);
    hero = scene.FindObjectOfType<Deokki>(true);
  }
  WorldScene() : WorldScene([] {}) {}
  ~WorldScene() {
    scene.clear();
    GameVar = GameVarRecord{};
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) scene.step(kFrame);
  }
  // Runs whole frames until `seconds` more of game time have passed.
  void run(double seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

  zb::SceneObject* object(const std::string& path) const {
    zb::SceneObject* o = scene.find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  template <class T>
  T* component(const std::string& path) const {
    zb::SceneObject* o = object(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Sounds played since the last call.
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    out.swap(audio.played);
    return out;
  }

  RecordingAudio audio;
  zb::Scene scene;
  GameManager* game = nullptr;
  Deokki* hero = nullptr;
};

}  // namespace world_test
