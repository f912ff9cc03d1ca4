// The catch popup: what came up on the line, a fish or, less happily, a rotten shoe or a poop,
// with its caption. Nothing in the yard opens it yet; SetSort picks the catch by name.
#pragma once

#include <string>

#include "engine/Component.h"

namespace zb {
class Label;
}

class GetPop : public zb::Component {
 public:
  const char* className() const override { return "GetPop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  // "fish", "shoes" or "shit"; any other name shows nothing.
  void SetSort(std::string sort);
  void ok();

  zb::Label* txt = nullptr;

 protected:
  void OnEnable() override;
};
