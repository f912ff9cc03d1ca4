/*
 * Turns a sound name into a child object that plays it. The static Play checks the effects switch,
 * finds or makes the shared player and hands over to PlaySound, which looks the name up in two
 * lists. Names in the normal list play at pitch 1; names in the pitch list also go through
 * useInfoContainer, which keeps the time, pitch and direction of the last play for the next one to
 * step on from.
 */
#include "shell/SoundManager.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/AudioSource.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shell/SoundAutoDestruct.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(SoundManager);

namespace {

// OnDestroy must clear this, because GetInstance dereferences it to compare scenes.
SoundManager* g_instance = nullptr;

// A name list as its JSON text, so a scene file can give it as a list.
zb::FieldInfo nameListField(std::string name, std::vector<std::string> SoundManager::*member) {
  zb::FieldInfo f;
  f.name = std::move(name);
  f.kind = zb::ValueKind::Text;
  f.get = [member](const void* o, int) {
    return nlohmann::json(static_cast<const SoundManager*>(o)->*member).dump();
  };
  f.set = [member](void* o, int, std::string_view text) {
    // With exceptions turned off, broken text gives a discarded value, which is not an array and
    // so is refused.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_array()) return false;
    // Collected aside first, so an element that is not a string leaves the old list untouched.
    std::vector<std::string> names;
    for (const auto& e : j) {
      if (!e.is_string()) return false;
      names.push_back(e.get<std::string>());
    }
    static_cast<SoundManager*>(o)->*member = std::move(names);
    return true;
  };
  return f;
}

bool contains(const std::vector<std::string>& list, const std::string& name) {
  for (const auto& n : list)
    if (n == name) return true;
  return false;
}

}  // namespace

const zb::FieldList& SoundManager::fields() const {
  static const zb::FieldList list = zb::FieldTable<SoundManager>()
      .addCustom(nameListField("NormalSoundList", &SoundManager::NormalSoundList))
      .addCustom(nameListField("PitchSoundList", &SoundManager::PitchSoundList))
      .add("IgnorePitchSoundInterval", &SoundManager::IgnorePitchSoundInterval)
      .add("PitchAdd", &SoundManager::PitchAdd)
      .list();
  return list;
}

const zb::OpList& SoundManager::ops() const {
  static const zb::OpList list = zb::OpTable<SoundManager>()
      .add("PlaySound", &SoundManager::PlaySoundOp)
      .add("Play", &SoundManager::PlayByName)
      .list();
  return list;
}

SoundManager* SoundManager::GetInstance(zb::Scene& scene) {
  if (g_instance && &g_instance->scene() == &scene) return g_instance;
  g_instance = scene.FindObjectOfType<SoundManager>();  // an active one: it has woken
  if (g_instance) return g_instance;
  std::string error;
  zb::SceneObject* made = scene.Instantiate("sound_manager", nullptr, &error);
  g_instance = made ? made->GetComponent<SoundManager>() : nullptr;
  if (!g_instance) std::fprintf(stderr, "SoundManager Instance Failed %s\n", error.c_str());
  return g_instance;
}

zb::SceneObject* SoundManager::Play(zb::Scene& scene, const std::string& name, bool loop) {
  if (!GameVar.EFFECT_SOUND) return nullptr;  // not even a player is made
  SoundManager* player = GetInstance(scene);
  return player ? player->PlaySound(name, loop) : nullptr;
}

void SoundManager::OnDestroy() {
  if (g_instance == this) g_instance = nullptr;
}

// Turns round at the ends of the range 1 to 3: going up from 2.95 by 0.1 passes 3, so the result
// is 2.9 and the next step goes down.
float SoundManager::NextPitch(float pitch, bool& increase, float step) {
  float next = increase ? pitch + step : pitch - step;
  if (next > 3) {
    next = 2.9f;
    increase = false;
  } else if (next < 1) {
    next = 1.1f;
    increase = true;
  }
  return next;
}

zb::SceneObject* SoundManager::MakeSoundObject(const std::string& name, float pitch, bool loop) {
  zb::SceneObject* o = scene().createObject(name, &gameObject());
  auto* src = o->AddComponent<zb::AudioSource>();
  src->clip = name;
  src->pitch = pitch;
  src->loop = loop;
  src->Play();
  return o;
}

zb::SceneObject* SoundManager::PlaySound(const std::string& name, bool loop) {
  if (!GameVar.EFFECT_SOUND || name.empty()) return nullptr;
  zb::SceneObject* made = nullptr;
  if (contains(NormalSoundList, name)) made = MakeSoundObject(name, 1, loop);
  if (contains(PitchSoundList, name)) {
    const double now = scene().time().time;
    auto it = useInfoContainer.find(name);
    // A dropped request leaves the stored time alone, so the interval counts from the last sound
    // made: with 0.05 s and requests at 0, 0.03 and 0.06, the third one plays.
    if (it != useInfoContainer.end() && now - it->second.time < IgnorePitchSoundInterval)
      return made;  // too soon: this request makes nothing
    float pitch = 1;
    bool increase = true;
    if (it != useInfoContainer.end()) {
      // The first play is at 1 and the second at 1.1; the walk goes on from the stored pitch
      // however long ago that was.
      increase = it->second.increase;
      pitch = NextPitch(it->second.pitch, increase, PitchAdd);
      useInfoContainer.erase(it);
    }
    useInfoContainer[name] = PitchSoundInfo{now, pitch, increase};
    made = MakeSoundObject(name, pitch, loop);
  }
  if (made && !loop) made->AddComponent<SoundAutoDestruct>();
  return made;
}
