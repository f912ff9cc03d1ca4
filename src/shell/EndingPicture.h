// The ending: the crowned hero on the winners' podium, shown once per saved game when he comes
// home from winning the last race tier. The hub decides when (UIManager.CheckEnding); this writes
// the picture's caption and button in the player's language each time it shows.
#pragma once

#include "engine/Component.h"

namespace zb {
class Label;
}

class EndingPicture : public zb::Component {
 public:
  const char* className() const override { return "EndingPicture"; }
  const zb::FieldList& fields() const override;

  zb::Label* caption_txt = nullptr;
  zb::Label* ok_txt = nullptr;

 protected:
  void OnEnable() override;
};
