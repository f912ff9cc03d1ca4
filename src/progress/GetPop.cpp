/*
 * Shows one of three catch pictures with its caption. Enabling the popup hides the pictures and
 * SetSort then reveals one, so SetSort has to follow activation; ok deactivates the popup, which
 * lets the next opening start clean.
 */
#include "progress/GetPop.h"

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(GetPop);

namespace {

// The sort is both the name callers pass and the name of the child object holding the picture.
struct Catch {
  const char* sort;
  const char* caption;
};
constexpr Catch kCatches[] = {
    {"fish", "물고기를 낚았습니다. 축하합니다."},
    {"shoes", "썩은신발을 낚았습니다.ㅜㅜ"},
    {"shit", "똥을 낚았습니다. ㅜㅜ"},
};

}  // namespace

const zb::FieldList& GetPop::fields() const {
  static const zb::FieldList list = zb::FieldTable<GetPop>().addRef("txt", &GetPop::txt).list();
  return list;
}

const zb::OpList& GetPop::ops() const {
  static const zb::OpList list = zb::OpTable<GetPop>()
                                     .add("SetSort", &GetPop::SetSort)
                                     .add("ok", &GetPop::ok)
                                     .list();
  return list;
}

void GetPop::OnEnable() {
  for (const Catch& c : kCatches)
    if (zb::SceneObject* o = gameObject().child(c.sort)) o->SetActive(false);
}

void GetPop::SetSort(std::string sort) {
  // Does not hide a picture shown earlier; that is left to OnEnable.
  for (const Catch& c : kCatches) {
    if (sort != c.sort) continue;
    if (zb::SceneObject* o = gameObject().child(c.sort)) o->SetActive(true);
    if (txt) txt->text = GameVar.Translate(c.caption);
  }
}

void GetPop::ok() {
  SoundManager::Play(scene(), "button");
  gameObject().SetActive(false);
}
