// The start-up scene: sets the device up, runs the start-up load, shows the title in the
// player's language and opens the game scene on the first tap after the load.
#pragma once

#include <string>

#include "engine/Component.h"

namespace zb {
class AudioSource;
class SceneObject;
}  // namespace zb

class CtrLogo : public zb::Component {
 public:
  const char* className() const override { return "CtrLogo"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  zb::AudioSource* aAudioSource = nullptr;  // the logo music
  zb::SceneObject* touch_obj = nullptr;     // the blinking tap sign
  zb::SceneObject* loading_obj = nullptr;
  zb::SceneObject* title_t = nullptr;  // one child per language code: "kor", "jap", "eng"
  bool LOADING = false;                // taps are ignored
  std::string gameScene = "game";

  // A tap on the screen.
  void touch();
  // The blink: each call turns the tap sign over.
  void touch_start();

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  zb::Routine LoadRoutine();
};
