/*
 * Gives the fill mode its text form for access by name, and extends the sprite's field table with
 * the two fill fields.
 */
#include "engine/Image.h"

#include "engine/ComponentRegistry.h"

namespace zb {

std::string ValueCodec<FillMode>::format(FillMode m) {
  switch (m) {
    case FillMode::Horizontal: return "horizontal";
    case FillMode::Vertical: return "vertical";
    case FillMode::Radial: return "radial";
  }
  return "horizontal";
}

bool ValueCodec<FillMode>::parse(std::string_view s, FillMode& out) {
  // Comparing with format() keeps one spelling for both directions; an unknown text leaves `out`
  // unchanged.
  for (FillMode m : {FillMode::Horizontal, FillMode::Vertical, FillMode::Radial})
    if (s == format(m)) return out = m, true;
  return false;
}

const FieldList& Image::fields() const {
  // Sprite's fields reach the same object: Image adds no base before Sprite.
  static const FieldList list = [this] {
    // The qualified call bypasses virtual dispatch, which would re-enter this function while its
    // static is still initialising.
    FieldList l = Sprite::fields();
    FieldTable<Image> own;
    own.add("fill", &Image::fill).add("fillMode", &Image::fillMode);
    l.insert(l.end(), own.list().begin(), own.list().end());
    return l;
  }();
  return list;
}

ZB_REGISTER_COMPONENT(Image);

}  // namespace zb
