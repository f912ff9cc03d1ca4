// A speaker's voice in a bubble (the opening talk's mother and son). While one speaks, its
// backdrop `Back` dims the world behind the talk; the backdrop may be shared by several voices,
// since the one that goes quiet hides it before the next one shows it again.
#pragma once

#include "shell/TextPopup.h"

namespace zb {
class SceneObject;
}

class CtrVoicePop : public TextPopup {
 public:
  const char* className() const override { return "CtrVoicePop"; }
  const zb::FieldList& fields() const override;

  zb::SceneObject* Back = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
