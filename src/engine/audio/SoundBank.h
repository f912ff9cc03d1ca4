// Where an audio back end gets its sounds from, by name; keeps the back end free of game recipes.
#pragma once

#include <string>

#include "engine/audio/Pcm.h"

namespace zb {

class SoundBank {
 public:
  virtual ~SoundBank() = default;
  // The named sound played at `pitch` (resampled: higher is shorter and higher), or nullptr
  // for an unknown name. The buffer stays valid and unchanged for the bank's lifetime.
  virtual const Pcm* renderSound(const std::string& name, float pitch) = 0;
  // Music plays under the mixer's music volume; everything else is an effect.
  virtual bool isMusic(const std::string& name) const = 0;
  // False while the sound is still being made elsewhere, so renderSound would wait for it.
  virtual bool isReady(const std::string& /*name*/) const { return true; }
};

}  // namespace zb
