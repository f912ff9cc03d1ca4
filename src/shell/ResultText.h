// A fixed caption chosen by the name of the object that carries it: a result panel's "success",
// a row's "enter_gang" button and the like write their word, in the player's language, each time
// they are shown, so a language switch shows at the next showing. Any other name writes nothing.
#pragma once

#include "engine/Component.h"

class ResultText : public zb::Component {
 public:
  const char* className() const override { return "ResultText"; }

  // Writes the captions of this object's name now.
  void Write();

 protected:
  void OnEnable() override { Write(); }
};
