// The reinforcement-chance popup: what a part's reinforcement succeeds with, level band by level
// band. The hub's conpop opens it over whatever is open (no backdrop, not counted) and asks for
// the "gangwha_rate" sort; its OK hides it.
#pragma once

#include <string>

#include "engine/Component.h"

namespace zb {
class Label;
}

class ConPop : public zb::Component {
 public:
  const char* className() const override { return "ConPop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  void SetSort(std::string s);
  void Y_ok();

  std::string sort;
  zb::Label* title_txt = nullptr;
  zb::Label* body_txt = nullptr;
  zb::Label* ok_txt = nullptr;
};
