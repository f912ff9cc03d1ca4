/*
 * Fills a popup with a table of success rates when it is given the one sort it knows, and hides
 * itself on OK. The text is built anew on each such call, so it follows the current language and
 * rates.
 */
#include "progress/ConPop.h"

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(ConPop);

const zb::FieldList& ConPop::fields() const {
  static const zb::FieldList list = zb::FieldTable<ConPop>()
                                        .add("sort", &ConPop::sort)
                                        .addRef("title_txt", &ConPop::title_txt)
                                        .addRef("body_txt", &ConPop::body_txt)
                                        .addRef("ok_txt", &ConPop::ok_txt)
                                        .list();
  return list;
}

const zb::OpList& ConPop::ops() const {
  static const zb::OpList list =
      zb::OpTable<ConPop>().add("SetSort", &ConPop::SetSort).add("Y_ok", &ConPop::Y_ok).list();
  return list;
}

void ConPop::SetSort(std::string s) {
  sort = std::move(s);
  // Any other sort is stored but leaves the labels as they were.
  if (sort != "gangwha_rate") return;
  if (title_txt) title_txt->text = GameVar.Translate("강화확률");
  // Numbers and level bands read the same in every language.
  std::string body;
  // The first band is one level shorter: lo runs 1, 10, 20 up to 90, giving 1 to 9, 10 to 19 and
  // finally 90 to 99. Each band shows the rate of its lowest level.
  for (int lo = 1; lo < 100; lo = lo == 1 ? 10 : lo + 10) {
    const int hi = lo == 1 ? 9 : lo + 9;
    if (!body.empty()) body += '\n';
    body += "Lv." + std::to_string(lo) + " ~ Lv." + std::to_string(hi) + " : " +
            std::to_string(GameVar.GetRate(lo)) + "%";
  }
  if (body_txt) body_txt->text = body;
  if (ok_txt) ok_txt->text = GameVar.Translate("확인");
}

void ConPop::Y_ok() {
  SoundManager::Play(scene(), "button");
  gameObject().SetActive(false);
}
