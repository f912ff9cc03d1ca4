// What the engine asks of a sound back end. The null back end keeps the game silent.
#pragma once

#include <string>

namespace zb {

class AudioBackend {
 public:
  using Voice = int;  // 0 is "no voice"

  virtual ~AudioBackend() = default;
  // Starts the named sound (effects and music share one name space). Unknown names are silent.
  virtual Voice play(const std::string& sound, float pitch, float volume, bool loop) = 0;
  virtual void stop(Voice voice) = 0;
  virtual bool isPlaying(Voice voice) const = 0;
  virtual void setPitch(Voice voice, float pitch) = 0;
  virtual void setVolume(Voice voice, float volume) = 0;
  // The mixer's exposed music volume, in decibels (0 is full, -80 is silence).
  virtual void setMusicVolumeDb(float db) = 0;
};

class NullAudio final : public AudioBackend {
 public:
  Voice play(const std::string&, float, float, bool) override { return 0; }
  void stop(Voice) override {}
  bool isPlaying(Voice) const override { return false; }
  void setPitch(Voice, float) override {}
  void setVolume(Voice, float) override {}
  void setMusicVolumeDb(float) override {}
};

}  // namespace zb
