/*
 * Exposes a label's fields, its one operation and its alignment as text, so they can be reached by
 * name. Both tables hold member pointers rather than values, so one static copy, built on first
 * use, serves every label.
 */
#include "engine/Label.h"

#include "engine/ComponentRegistry.h"

namespace zb {

std::string ValueCodec<TextAlign>::format(TextAlign a) {
  switch (a) {
    case TextAlign::Left: return "left";
    case TextAlign::Center: return "center";
    case TextAlign::Right: return "right";
  }
  // Reached only by a value outside the enum; it then reads as the field's default.
  return "center";
}

// Compares against format's own words, so the two directions cannot disagree. The match is exact:
// "Left" is refused and leaves out as it was.
bool ValueCodec<TextAlign>::parse(std::string_view s, TextAlign& out) {
  for (TextAlign a : {TextAlign::Left, TextAlign::Center, TextAlign::Right})
    if (s == format(a)) return out = a, true;
  return false;
}

const FieldList& Label::fields() const {
  static const FieldList list = FieldTable<Label>()
                                    .add("text", &Label::text)
                                    .add("size", &Label::size)
                                    .add("color", &Label::color)
                                    .add("align", &Label::align)
                                    .add("width", &Label::width)
                                    .add("order", &Label::order)
                                    .add("boxWidth", &Label::boxWidth)
                                    .add("boxHeight", &Label::boxHeight)
                                    .add("minSize", &Label::minSize)
                                    .list();
  return list;
}

const OpList& Label::ops() const {
  static const OpList list = OpTable<Label>().add("SetText", &Label::SetText).list();
  return list;
}

ZB_REGISTER_COMPONENT(Label);

}  // namespace zb
