/*
 * Resizes the plate whenever the label's text differs from the one last fitted. Awake records the
 * plate's size and the positions first, and Fit works from these base values, so repeated fits do
 * not add up. OnEnable and LateUpdate compare the text with fitted_ and call Fit only on a change;
 * a change of font size alone is not noticed.
 */
#include "shell/CaptionPlate.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/ObjectRef.h"
#include "engine/RichText.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

ZB_REGISTER_COMPONENT(CaptionPlate);

const zb::FieldList& CaptionPlate::fields() const {
  static const zb::FieldList list = zb::FieldTable<CaptionPlate>()
      .addRef("label", &CaptionPlate::label)
      .add("lineSpacing", &CaptionPlate::lineSpacing)
      .add("fitWidth", &CaptionPlate::fitWidth)
      .add("padding", &CaptionPlate::padding)
      .list();
  return list;
}

void CaptionPlate::Awake() {
  plate_ = gameObject().GetComponent<zb::Sprite>();
  if (plate_) baseHeight_ = plate_->height;
  if (plate_) baseWidth_ = plate_->width;
  basePlateX_ = transform().localPosition.x;
  basePlateY_ = transform().localPosition.y;
  if (label) baseLabelY_ = label->transform().localPosition.y;
  Fit();
}

void CaptionPlate::OnEnable() {
  if (label && label->text != fitted_) Fit();
}

void CaptionPlate::LateUpdate() {
  if (label && label->text != fitted_) Fit();
}

void CaptionPlate::Fit() {
  // A plate without a height of its own has no base to grow from and is left as it is.
  if (!label || !plate_ || baseHeight_ <= 0) return;
  fitted_ = label->text;
  // How much taller the text is than one line at the caption's own size.
  float textHeight = 0;
  for (const zb::TextLine& line : zb::parseRichText(label->text, label->size, label->color)) {
    // An empty line has no runs to measure, so it counts at the label's own size.
    float size = line.runs.empty() ? label->size : 0;
    for (const zb::TextRun& run : line.runs) size = std::max(size, run.size);
    textHeight += size * lineSpacing;
  }
  // Two lines of size 30 at spacing 1.2 make 72, less 36 for the first line: the plate grows by 36
  // and its centre rises by 18.
  const float extra = std::max(0.f, textHeight - label->size * lineSpacing);
  plate_->height = baseHeight_ + extra;
  transform().localPosition.y = basePlateY_ + extra / 2;
  label->transform().localPosition.y = baseLabelY_ + extra / 2;
  if (!fitWidth) return;
  const float width = EstimateWidth(label->text, label->size) + padding;
  plate_->width = width;
  float& x = transform().localPosition.x;
  // Left-aligned with base width 100 at x 0, a new width of 160 moves the centre to 30 and the
  // left edge stays at -50. Centred text leaves x alone.
  if (label->align == zb::TextAlign::Left)
    x = basePlateX_ - baseWidth_ / 2 + width / 2;
  else if (label->align == zb::TextAlign::Right)
    x = basePlateX_ + baseWidth_ / 2 - width / 2;
}

namespace {
// Counts UTF-8 letters by their first byte. "Lv.10" gives four times 0.56 plus 0.3, or 2.54, which
// at size 20 is 50.8 wide.
float runWidth(const std::string& text, float size) {
  float ems = 0;
  for (const char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if ((c & 0xC0) == 0x80) continue;  // inside a multi-byte letter
    if (c >= 0x80)
      ems += 1;
    else if (c == ',' || c == '.' || c == ':' || c == ' ')
      ems += 0.3f;
    else
      ems += 0.56f;
  }
  return ems * size;
}
}  // namespace

float CaptionPlate::EstimateWidth(const std::string& text, float size) {
  float widest = 0;
  for (const zb::TextLine& line : zb::parseRichText(text, size, zb::Color{})) {
    float w = 0;
    for (const zb::TextRun& run : line.runs) w += runWidth(run.text, run.size);
    widest = std::max(widest, w);
  }
  return widest;
}
