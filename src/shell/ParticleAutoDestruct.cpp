/*
 * Checks every half second whether any particles are still alive and destroys the object when none
 * are.
 */
#include "shell/ParticleAutoDestruct.h"

#include "engine/ComponentRegistry.h"
#include "engine/Particles.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

ZB_REGISTER_COMPONENT(ParticleAutoDestruct);

void ParticleAutoDestruct::OnEnable() { StartCoroutine(Watch()); }

zb::Routine ParticleAutoDestruct::Watch() {
  for (;;) {
    co_await zb::Wait(0.5);
    // With no particle system on the object itself it goes on waiting, whatever its children hold.
    if (!gameObject().GetComponent<zb::Particles>()) continue;
    bool alive = false;
    for (zb::Particles* p : gameObject().GetComponentsInChildren<zb::Particles>(true))
      alive = alive || p->isAlive();
    if (alive) continue;
    scene().Destroy(&gameObject());
    co_return;
  }
}
