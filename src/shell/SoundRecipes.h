// Every sound of the game, made in code: each effect name and each place's music is a small recipe
// of chip voices, rendered the first time it is asked for (so starting the game waits for none of
// them) and kept. Pitch variants are made from it when asked for and not kept: the pitch walk of
// a quick series of taps asks for dozens, and the audio back end holds on to what it plays.
//
// Music names are "bgm_" + the place ("bgm_madang", "bgm_speed", "bgm_power", "bgm_race",
// "bgm_pvp") and "bgm_logo" for the start screen. "bycycle" is the looping freewheel whirr of a
// sprint; every other name is a one-shot effect.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"

namespace zb {

class SoundRecipes final : public SoundBank {
 public:
  SoundRecipes();

  // At its own pitch the buffer lasts as long as the bank; at another it lasts until the next
  // call.
  const Pcm* renderSound(const std::string& name, float pitch) override;
  // Starts rendering these sounds on worker threads, so the screen that plays them first does
  // not wait for them; renderSound waits for one still being made. Unknown names are passed by.
  void prepare(const std::vector<std::string>& names);
  bool isMusic(const std::string& name) const override;
  bool isReady(const std::string& name) const override;
  // Looping sounds are rendered so that their end runs into their start without a click.
  bool isLoop(const std::string& name) const;

  static const std::vector<std::string>& effectNames();
  static const std::vector<std::string>& musicNames();

 private:
  struct Sound {
    bool music = false;
    bool loop = false;
    std::function<Pcm()> make;  // the recipe, at its own pitch
    std::optional<Pcm> own;
    std::future<Pcm> preparing;  // valid while a worker makes it
  };
  std::map<std::string, Sound, std::less<>> sounds_;
  Pcm pitched_;  // the last pitch variant asked for
};

}  // namespace zb
