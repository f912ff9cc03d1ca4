// The one sound player of the game: every effect sound is asked for here by name.
//
// Each request makes a short-lived sound object (an AudioSource that removes itself once it has
// finished). Pitch sounds walk their pitch up and down when repeated quickly, and requests that
// come closer than IgnorePitchSoundInterval are dropped, so fast taps cannot flood the mixer.
// Nothing at all is made while GameVar.EFFECT_SOUND is off.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace zb {
class Scene;
class SceneObject;
}  // namespace zb

// The last play of one pitch sound.
struct PitchSoundInfo {
  double time = 0;  // game time of the play
  float pitch = 1;
  bool increase = true;  // direction of the next step
};

class SoundManager : public zb::Component {
 public:
  const char* className() const override { return "SoundManager"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  // Sound names ("templates"): played as they are / played with the pitch walk.
  std::vector<std::string> NormalSoundList = {
      "alam",  "auto",   "button",    "checkpoint", "cheer",         "cho_speed", "dog",
      "fail",  "fever",  "find",      "gacha",      "gang_up",       "gun",       "logo_start",
      "part",  "present", "pvp_enter", "screech",   "shake",         "taza",      "tractor_sound",
      "train", "wear"};
  std::vector<std::string> PitchSoundList = {"coin", "bal"};
  std::map<std::string, PitchSoundInfo> useInfoContainer;
  float IgnorePitchSoundInterval = 0.05f;
  float PitchAdd = 0.1f;

  // The shared player of this scene: the existing one, else one made from the prefab
  // "sound_manager". nullptr (and a log line) when that fails.
  static SoundManager* GetInstance(zb::Scene& scene);
  // Shorthand for GetInstance(scene)->PlaySound(name, loop), harmless without a player.
  static zb::SceneObject* Play(zb::Scene& scene, const std::string& name, bool loop = false);

  // The sound object made, or nullptr (effects off, unknown name, a pitch sound too soon).
  // A looping sound is not removed by itself: its caller stops and removes it.
  zb::SceneObject* PlaySound(const std::string& name, bool loop);

  // The next pitch of the walk after a play at `pitch` going `increase`; updates the direction.
  static float NextPitch(float pitch, bool& increase, float step);

 protected:
  void OnDestroy() override;

 private:
  void PlayByName(std::string name) { PlaySound(name, false); }
  void PlaySoundOp(std::string name, bool loop) { PlaySound(name, loop); }
  zb::SceneObject* MakeSoundObject(const std::string& name, float pitch, bool loop);
};
