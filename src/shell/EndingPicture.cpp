/*
 * Writes the ending's caption and button text each time the picture is enabled, so a language
 * changed since the last showing is picked up; a label the scene leaves unset is skipped.
 */
#include "shell/EndingPicture.h"

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(EndingPicture);

const zb::FieldList& EndingPicture::fields() const {
  static const zb::FieldList list = zb::FieldTable<EndingPicture>()
                                        .addRef("caption_txt", &EndingPicture::caption_txt)
                                        .addRef("ok_txt", &EndingPicture::ok_txt)
                                        .list();
  return list;
}

void EndingPicture::OnEnable() {
  if (caption_txt)
    caption_txt->text = GameVar.Translate("축하합니다!\n자전거 대마왕이 되어\n집으로 돌아왔어요!");
  if (ok_txt) ok_txt->text = GameVar.Translate("확인");
}
