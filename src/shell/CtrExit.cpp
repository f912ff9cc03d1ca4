/*
 * Runs the panel that asks whether to quit and offers links to open. Awake completes the links
 * from the build settings, and OnEnable then writes the texts and shows only the buttons whose
 * link is set, so it relies on Awake having run first. The Back object follows the panel: it is
 * switched on in OnEnable and off in OnDisable.
 */
#include "shell/CtrExit.h"

#include "BuildSettings.h"
#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "platform/ExternalLink.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(CtrExit);

const zb::FieldList& CtrExit::fields() const {
  static const zb::FieldList list = zb::FieldTable<CtrExit>()
                                        .addRef("Back", &CtrExit::Back)
                                        .addRef("title_txt", &CtrExit::title_txt)
                                        .addRef("btn_txt_1", &CtrExit::btn_txt_1)
                                        .addRef("btn_txt_2", &CtrExit::btn_txt_2)
                                        .add("links", &CtrExit::links)
                                        .list();
  return list;
}

const zb::OpList& CtrExit::ops() const {
  static const zb::OpList list = zb::OpTable<CtrExit>()
                                     .add("no", &CtrExit::no)
                                     .add("link01", &CtrExit::link01)
                                     .add("link02", &CtrExit::link02)
                                     .add("link03", &CtrExit::link03)
                                     .add("link04", &CtrExit::link04)
                                     .add("link05", &CtrExit::link05)
                                     .list();
  return list;
}

void CtrExit::OnEnable() {
  if (Back) Back->SetActive(true);
  // Written on each showing, so the texts follow the current language.
  if (title_txt) title_txt->text = GameVar.Translate("그만 달리시겠습니까?");
  if (btn_txt_1) btn_txt_1->text = GameVar.Translate("그만달림");
  if (btn_txt_2) btn_txt_2->text = GameVar.Translate("더달림");
  // A link the build left unset has no button.
  for (int i = 0; i < 5; ++i)
    if (zb::SceneObject* button = gameObject().child("link0" + std::to_string(i + 1)))
      button->SetActive(!links[i].empty());
}

void CtrExit::Awake() {
  const char* fromBuild[5] = {build_settings::kLinkMoreGames, build_settings::kLinkGames[0],
                              build_settings::kLinkGames[1], build_settings::kLinkGames[2],
                              build_settings::kLinkGames[3]};
  for (int i = 0; i < 5; ++i)
    if (links[i].empty()) links[i] = fromBuild[i];
}

void CtrExit::OnDisable() {
  if (Back) Back->SetActive(false);
}

void CtrExit::no() {
  SoundManager::Play(scene(), "button");
  // Switching the panel off runs OnDisable, which takes Back away too.
  gameObject().SetActive(false);
}

// The index counts from 0 while the buttons count from 1: links[0] belongs to "link01". Callers
// must pass 0 to 4.
void CtrExit::OpenLink(int index) {
  SoundManager::Play(scene(), "taza");
  zb::openExternalLink(links[index]);
}
