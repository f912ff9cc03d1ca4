// What the game-scene fixtures share: a sound back end that remembers what was played, and
// building a scene file the way the game loads one (hooks run once the whole file is built).
#pragma once

#include <string>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneObject.h"

namespace zbtest {

class RecordingAudio final : public zb::AudioBackend {
 public:
  std::vector<std::string> played;
  Voice play(const std::string& sound, float, float, bool) override {
    played.push_back(sound);
    return static_cast<Voice>(played.size());
  }
  void stop(Voice) override {}
  bool isPlaying(Voice) const override { return false; }
  void setPitch(Voice, float) override {}
  void setVolume(Voice, float) override {}
  void setMusicVolumeDb(float) override {}
};

// False with *error when the file does not build; nothing is added then.
inline bool buildAndWake(zb::Scene& scene, const std::string& file, std::string* error) {
  std::vector<zb::SceneObject*> roots;
  zb::SceneBuilder builder(scene);
  if (!builder.buildScene(file, roots, error)) return false;
  for (zb::SceneObject* root : roots) scene.wake(*root);
  return true;
}

}  // namespace zbtest
