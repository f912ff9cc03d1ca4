// Every sound of the game, made in code: each effect name and each place's music is a small recipe
// of chip voices, rendered the first time it is asked for (so starting the game waits for none of
// them) and kept. Pitch variants are likewise rendered on first use and kept.
//
// Music names are "bgm_" + the place ("bgm_madang", "bgm_speed", "bgm_power", "bgm_race",
// "bgm_pvp") and "bgm_logo" for the start screen. "bycycle" is the looping freewheel whirr of a
// sprint; every other name is a one-shot effect.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"

namespace zb {

class SoundRecipes final : public SoundBank {
 public:
  SoundRecipes();

  const Pcm* renderSound(const std::string& name, float pitch) override;
  bool isMusic(const std::string& name) const override;
  // Looping sounds are rendered so that their end runs into their start without a click.
  bool isLoop(const std::string& name) const;

  static const std::vector<std::string>& effectNames();
  static const std::vector<std::string>& musicNames();

 private:
  struct Sound {
    bool music = false;
    bool loop = false;
    std::function<Pcm()> make;       // the recipe, at its own pitch
    std::map<int, Pcm> byPitchStep;  // node-based, so handed-out buffers never move
  };
  std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace zb
