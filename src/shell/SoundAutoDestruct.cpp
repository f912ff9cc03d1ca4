/*
 * Polls its object's audio source every half second and destroys the object once nothing plays; an
 * object without a source goes at the first check.
 */
#include "shell/SoundAutoDestruct.h"

#include "engine/AudioSource.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(SoundAutoDestruct);

void SoundAutoDestruct::OnEnable() { StartCoroutine(Watch()); }

zb::Routine SoundAutoDestruct::Watch() {
  zb::AudioSource* src = gameObject().GetComponent<zb::AudioSource>();
  for (;;) {
    co_await zb::Wait(0.5);
    if (src && src->isPlaying()) continue;
    if (src) src->Stop();
    scene().Destroy(&gameObject());
    co_return;
  }
}
