// The dark plate behind a button caption. When the caption's text runs to more lines than one
// (a translation with a line break), the plate grows upward by those lines and carries the
// caption with it, so its lower edge, and the next button below it, stay clear.
#pragma once

#include <string>

#include "engine/Component.h"

namespace zb {
class Label;
class Sprite;
}  // namespace zb

class CaptionPlate : public zb::Component {
 public:
  const char* className() const override { return "CaptionPlate"; }
  const zb::FieldList& fields() const override;

  zb::Label* label = nullptr;  // the plate's Sprite needs its height set in the file
  float lineSpacing = 1.2f;  // line height over font size, as the game's font sets its lines

  // Sizes the plate to the caption's current text.
  void Fit();

 protected:
  void Awake() override;
  void Update() override;

 private:
  zb::Sprite* plate_ = nullptr;
  float baseHeight_ = 0;
  float basePlateY_ = 0;
  float baseLabelY_ = 0;
  std::string fitted_;
};
