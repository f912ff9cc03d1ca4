// What the game-scene fixtures share: a sound back end that remembers what was played,
// building a scene file the way the game loads one (hooks run once the whole file is built),
// and the fixture they start from.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneObject.h"
#include "platform/AdService.h"
#include "platform/RewardedVideoService.h"
#include "state/GameVar.h"
#include "support/FreshGame.h"

namespace zbtest {

class RecordingAudio final : public zb::AudioBackend {
 public:
  std::vector<std::string> played;
  // With tracksVoices a voice plays from its start until it is stopped (music never ends);
  // without, every voice has ended by the time anyone asks.
  bool tracksVoices = false;
  std::set<Voice> live;
  Voice play(const std::string& sound, float, float, bool) override {
    played.push_back(sound);
    live.insert(static_cast<Voice>(played.size()));
    return static_cast<Voice>(played.size());
  }
  void stop(Voice v) override { live.erase(v); }
  bool isPlaying(Voice v) const override { return tracksVoices && live.count(v) > 0; }
  void setPitch(Voice, float) override {}
  void setVolume(Voice, float) override {}
  void setMusicVolumeDb(float db) override { musicDb = db; }
  float musicDb = 0;
};

// The visible, uncovered button bound to `op` (and `arg`, when given) on a component of class
// `cls`, as a finger could press it now; nullptr when there is none.
inline zb::SceneObject* ReachableButton(const zb::Scene& scene, std::string_view cls, std::string_view op,
                                        std::optional<std::string_view> arg = std::nullopt) {
  for (zb::Button* b : scene.findButtons(cls, op, arg))
    if (scene.isFrontMostAtCentre(b->gameObject())) return &b->gameObject();
  return nullptr;
}

// False with *error when the file does not build; nothing is added then.
inline bool buildAndWake(zb::Scene& scene, const std::string& file, std::string* error) {
  std::vector<zb::SceneObject*> roots;
  zb::SceneBuilder builder(scene);
  if (!builder.buildScene(file, roots, error)) return false;
  for (zb::SceneObject* root : roots) scene.wake(*root);
  return true;
}

// A fresh game and a scene whose sounds are recorded, run in frames of 1/60 s. At the end the
// scene is cleared, the ad services are the stubs again and the record is new, so a fixture
// that installs its own fakes leaves nothing behind.
class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override { StartFreshGame(); }
  void TearDown() override {
    scene.clear();
    zb::setAdService(nullptr);
    zb::setRewardedVideoService(nullptr);
    GameVar = GameVarRecord{};
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.step(1.0f / 60);
  }
  void Wait(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  // The reachable button bound to "Class.operation" (and `arg`); nullptr when there is none.
  zb::SceneObject* ButtonFor(std::string_view binding, std::optional<std::string_view> arg = std::nullopt) const {
    const auto dot = binding.find('.');
    return ReachableButton(scene, binding.substr(0, dot), binding.substr(dot + 1), arg);
  }
  // A finger on the button: down at its centre, held for `seconds` of frames after the first,
  // then up, and a frame for the click.
  void PressOn(const zb::SceneObject& button, double seconds = 0) {
    const zb::Vec2 at = scene.screenRectOf(button)->center();
    scene.input().press(1, at);
    Frames(1);
    Wait(seconds);
    scene.input().release(1, at);
    Frames(1);
  }

  // The sounds played since the last call.
  std::vector<std::string> Sounds() {
    std::vector<std::string> s;
    s.swap(audio.played);
    return s;
  }

  // On screen: the object and all above it active.
  static bool Shown(const zb::SceneObject* o) { return o && o->activeInHierarchy(); }
  // The text of the object's first label, itself or below it, shown or not.
  static std::string TextOf(const zb::SceneObject* o) {
    auto* label = o ? o->GetComponentInChildren<zb::Label>(true) : nullptr;
    return label ? label->text : "<none>";
  }

  RecordingAudio audio;
  zb::Scene scene{&audio};
};

}  // namespace zbtest
