// The dark plate behind a caption. When the caption's text runs to more lines than one (a
// translation with a line break), the plate grows upward by those lines and carries the caption
// with it, so its lower edge, and the next button below it, stay clear. A plate that fits its
// width follows the text's length (amounts of any size), keeping the edge the text is aligned to.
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
  bool fitWidth = false;
  float padding = 0;  // plate width beyond the text's when fitting the width

  // Estimated drawn width of a label's text (its widest line, tags read): Latin letters and
  // digits about half the font size, the rest (Hangul, kana, kanji) a whole font size, as the
  // game's font draws them.
  static float EstimateWidth(const std::string& text, float size);

  // Sizes the plate to the caption's current text.
  void Fit();

 protected:
  void Awake() override;
  // Late in the frame and on showing again: texts written by timers, routines or while the
  // plate was hidden are held by the very frame that draws them.
  void OnEnable() override;
  void LateUpdate() override;

 private:
  zb::Sprite* plate_ = nullptr;
  float baseHeight_ = 0;
  float basePlateY_ = 0;
  float baseLabelY_ = 0;
  float baseWidth_ = 0;
  float basePlateX_ = 0;
  std::string fitted_;
};
