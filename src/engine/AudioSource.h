// Plays a named sound through the scene's audio back end.
#pragma once

#include <string>

#include "engine/AudioBackend.h"
#include "engine/Component.h"

namespace zb {

class AudioSource : public Component {
 public:
  const char* className() const override { return "AudioSource"; }
  const FieldList& fields() const override;
  const OpList& ops() const override;

  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  void Play();
  void Stop();
  bool isPlaying() const;
  // A second sound over whatever plays, not stopped by Stop.
  void PlayOneShot(const std::string& sound, float volumeScale = 1);
  // Changes the sounding voice at once too.
  void SetPitch(float p);
  void SetVolume(float v);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioBackend::Voice voice_ = 0;
};

}  // namespace zb
