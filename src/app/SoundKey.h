// The M key: all sound off, or all back on. It throws the settings' effect-sound switch (so the
// settings popup shows it) and, while it has the sound off, silences the music too. Turning the
// effects back on in the popup ends the key's silence as well. The desktop keeps the key's
// state in its window settings, so a muted game starts muted.
#pragma once

namespace zb {

class Scene;

class SoundKey {
 public:
  // At start, before the first frame: as the last run left it.
  void restore(bool muted);
  void toggle(Scene& scene);
  // All sound is off by the key now (and the music with it). Asked once a frame, so effects
  // turned on in the popup end the key's silence for good.
  bool muted();

 private:
  bool muted_ = false;
};

}  // namespace zb
