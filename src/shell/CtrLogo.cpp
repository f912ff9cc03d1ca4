/*
 * Keeps the player on the logo until the start-up load is done, then lets one tap open the game
 * scene. LOADING is the gate shared by the steps: Awake closes it, LoadRoutine opens it after the
 * load and touch closes it again. Start applies the device settings and sets the load and the
 * blinking sign going side by side.
 */
#include "shell/CtrLogo.h"

#include <iostream>

#include "engine/AudioSource.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/DeviceSettings.h"
#include "shell/SoundManager.h"
#include "shell/StartUp.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(CtrLogo);

const zb::FieldList& CtrLogo::fields() const {
  static const zb::FieldList list = zb::FieldTable<CtrLogo>()
                                        .addRef("aAudioSource", &CtrLogo::aAudioSource)
                                        .addRef("touch_obj", &CtrLogo::touch_obj)
                                        .addRef("loading_obj", &CtrLogo::loading_obj)
                                        .addRef("title_t", &CtrLogo::title_t)
                                        .add("LOADING", &CtrLogo::LOADING)
                                        .add("gameScene", &CtrLogo::gameScene)
                                        .list();
  return list;
}

const zb::OpList& CtrLogo::ops() const {
  static const zb::OpList list = zb::OpTable<CtrLogo>()
                                     .add("touch", &CtrLogo::touch)
                                     .add("touch_start", &CtrLogo::touch_start)
                                     .list();
  return list;
}

// Taps are refused from the moment the scene exists: a tap can arrive in the first frame's
// input, before Start has run.
void CtrLogo::Awake() { LOADING = true; }

void CtrLogo::Start() {
  zb::DeviceSettings& device = zb::deviceSettings();
  device.targetFrameRate = 60;
  device.multiTouchEnabled = false;
  device.screenNeverSleeps = true;

  LOADING = true;
  StartCoroutine(LoadRoutine());
  // The sign turns over once a second, so a full blink takes two. It blinks during the load as
  // well, while touch still refuses taps.
  InvokeRepeating("touch_start", 1, 1);
}

zb::Routine CtrLogo::LoadRoutine() {
  // The load runs a frame after the scene shows, so the screen is up while it works.
  co_await zb::NextFrame();
  std::string error;
  // A failed load is only logged; the title is still chosen and taps are still let through.
  if (!zb::RunStartUpLoad(&error)) std::clog << "start-up load: " << error << '\n';
  // Chosen after the load, so the title follows the language the load leaves in GameVar.lan. A
  // code that matches no child hides them all.
  if (title_t)
    for (const auto& title : title_t->children()) title->SetActive(title->name == GameVar.lan);
  LOADING = false;
}

void CtrLogo::touch_start() {
  if (touch_obj) touch_obj->SetActive(!touch_obj->activeSelf());
}

void CtrLogo::touch() {
  if (LOADING) return;
  // Closing the gate first makes a second tap return above, so the scene is not asked for twice.
  LOADING = true;
  // A blink left running would turn the sign on again after it is hidden below.
  CancelInvoke("touch_start");
  if (touch_obj) touch_obj->SetActive(false);
  if (loading_obj) loading_obj->SetActive(true);
  if (aAudioSource) aAudioSource->Stop();
  SoundManager::Play(scene(), "logo_start");
  scene().LoadScene(gameScene);
}

void CtrLogo::OnApplicationPause(bool paused) {
  std::clog << (paused ? "go to Background" : "go to Foreground") << '\n';
}
