// The help panel: a screen's "?" asks the hub to explain something, the hub opens this with the
// translated explanation, and its OK puts it away.
#pragma once

#include "shell/TextPopup.h"

class explPop : public TextPopup {
 public:
  const char* className() const override { return "explPop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  void ok();

  zb::Label* ok_txt = nullptr;

 protected:
  void OnEnable() override;
};
