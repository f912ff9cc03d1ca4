/*
 * Gives a fixed caption, in the player's language, to the object it sits on. Write looks the
 * object's name up in kEntries and fills the labels listed there; an unlisted name changes
 * nothing. Names and paths must match the scene, since a renamed object or child simply gets no
 * caption from here.
 */
#include "shell/ResultText.h"

#include <string_view>

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(ResultText);

namespace {

struct Caption {
  std::string_view path;  // "": the object's own label
  const char* key;
};

struct Entry {
  std::string_view name;
  // An entry with one caption leaves the second zero-initialised; its null key marks it as unused.
  Caption captions[2];
};

constexpr Entry kEntries[] = {
    {"fail", {{"", "실    패.."}}},
    {"last", {{"", "꼴    등.."}}},
    {"success", {{"", "성    공!"}}},
    {"win", {{"", "승    리!"}}},
    {"ready", {{"", "준비"}}},
    {"go", {{"", "출발!"}}},
    {"fever", {{"obj/txt (1)", "골드피버!"}, {"obj/txt", "골드피버!"}}},
    {"sprint", {{"obj/txt (1)", "스프린트!"}, {"obj/txt", "스프린트!"}}},
    {"success_get", {{"txt", "보상받기"}}},
    {"success_get_3", {{"txt", "3배받기"}}},
    {"win_get", {{"txt", "보상받기"}}},
    {"win_get_3", {{"txt", "4배받기"}}},
    {"present_get", {{"txt", "보상받기"}}},
    {"present_get_3", {{"txt", "4배받기"}}},
    {"enter_b", {{"txt", "택배발송"}}},
    {"enter_gang", {{"txt", "강화하기"}}},
    {"enter_k", {{"txt", "강제해제"}}},
    {"enter_b (4)", {{"txt", "강화\n(60%)"}}},
    // A booster try succeeds one time in two.
    {"enter_b (4)_booster", {{"txt", "추가\n(50%)"}}},
    {"see_btn", {{"txt", "광고보기"}}},
    {"gacha_end_btn", {{"cupon_btn (4)/txt (4)", "확인"}}},
    {"gacha_end_btn_1", {{"cupon_btn (4)/txt (4)", "확인"}}},
    {"enter_b (5)", {{"txt", "확인"}}},
    {"Tuto",
     {{"bg/in_bg/txt", "스피드 Lv.100 달성하세요"}, {"bg/in_bg/txt (1)", "-체력안배에 주의하세요-"}}},
};

}  // namespace

void ResultText::Write() {
  for (const Entry& e : kEntries) {
    // The whole name must match, so "enter_b" does not catch "enter_b (4)".
    if (e.name != gameObject().name) continue;
    for (const Caption& c : e.captions) {
      if (!c.key) continue;
      // A path that leads to no object, or to one without a label, is skipped and the other
      // caption is still written.
      zb::SceneObject* o = c.path.empty() ? &gameObject() : gameObject().Find(c.path);
      if (auto* label = o ? o->GetComponent<zb::Label>() : nullptr)
        label->SetText(GameVar.Translate(c.key));
    }
    return;
  }
}
