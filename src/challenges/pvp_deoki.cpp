/*
 * Dresses the PvP rival's figure and drives its animation through boolean flags. Awake finds the
 * animator and sets the pictures once; after that the operations only set flags, from which the
 * Animator's transitions choose a clip in its own Update.
 */
#include "challenges/pvp_deoki.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

ZB_REGISTER_COMPONENT(pvp_deoki);

const zb::FieldList& pvp_deoki::fields() const {
  static const zb::FieldList list = zb::FieldTable<pvp_deoki>()
                                        .addRef("RunAnim", &pvp_deoki::RunAnim)
                                        .add("head_sprite", &pvp_deoki::head_sprite)
                                        .add("shirt_sprite", &pvp_deoki::shirt_sprite)
                                        .list();
  return list;
}

// The empty SoundOn and grow_distance are listed as well, so that a clip event naming them finds
// an operation on this object.
const zb::OpList& pvp_deoki::ops() const {
  static const zb::OpList list = zb::OpTable<pvp_deoki>()
                                     .add("ReadyMan", &pvp_deoki::ReadyMan)
                                     .add("IdleMan", &pvp_deoki::IdleMan)
                                     .add("RunMan", &pvp_deoki::RunMan)
                                     .add("SoundOn", &pvp_deoki::SoundOn)
                                     .add("grow_distance", &pvp_deoki::grow_distance)
                                     .list();
  return list;
}

void pvp_deoki::Awake() {
  if (!RunAnim) RunAnim = gameObject().GetComponent<zb::Animator>();
  auto dress = [this](const char* path, const std::string& sprite) {
    zb::SceneObject* piece = gameObject().Find(path);
    zb::Sprite* s = piece ? piece->GetComponent<zb::Sprite>() : nullptr;
    // An empty name leaves the piece with the picture it already has.
    if (s && !sprite.empty()) s->SetSprite(sprite);
  };
  dress("torso", shirt_sprite);
  dress("torso/head", head_sprite);
}

// No method here clears idle again. The Animator takes the first transition that holds, so one
// waiting for idle must be listed after those for ready and Sprint_New, or it would hide them.
void pvp_deoki::OnEnable() { SetFlag("idle", true); }

void pvp_deoki::SetFlag(const char* flag, bool on) {
  if (RunAnim) RunAnim->SetBool(flag, on);
}

void pvp_deoki::ReadyMan() { SetFlag("ready", true); }
void pvp_deoki::IdleMan() { SetFlag("ready", false); }
void pvp_deoki::RunMan() { SetFlag("Sprint_New", true); }
