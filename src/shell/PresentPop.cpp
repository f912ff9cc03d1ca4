/*
 * Writes the coupon message and the button text each time the popup is enabled, so both follow the
 * language in force at that moment. Either label may be left unset in the scene; the other is
 * still written.
 */
#include "shell/PresentPop.h"

#include "BuildSettings.h"
#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(PresentPop);

const zb::FieldList& PresentPop::fields() const {
  static const zb::FieldList list = zb::FieldTable<PresentPop>()
                                        .addRef("txt", &PresentPop::txt)
                                        .addRef("ok_txt", &PresentPop::ok_txt)
                                        .list();
  return list;
}

void PresentPop::OnEnable() {
  // The code is a build setting, so it follows the translated line untranslated.
  if (txt) txt->text = GameVar.Translate("설정에서 쿠폰을 입력하고\n선물을 받으세요!\n쿠폰: ") +
                       build_settings::kCouponGiftCode;
  if (ok_txt) ok_txt->text = GameVar.Translate("확인");
}
