#include "app/SoundKey.h"

#include "engine/ComponentRegistry.h"
#include "state/GameVar.h"

namespace zb {

void SoundKey::restore(bool muted) {
  muted_ = muted;
  if (muted) GameVar.EFFECT_SOUND = false;
}

void SoundKey::toggle(Scene& scene) {
  // Effects off by the popup alone: the key brings everything back rather than muting twice.
  const bool on = !GameVar.EFFECT_SOUND;
  muted_ = !on;
  if (Component* settings = findFirstComponent(scene, "Env"))
    settings->call("Effect_Sound", {on ? "1" : "0"});
  else
    GameVar.EFFECT_SOUND = on;  // the logo scene has no settings popup
}

bool SoundKey::muted() {
  if (GameVar.EFFECT_SOUND) muted_ = false;
  return muted_;
}

}  // namespace zb
