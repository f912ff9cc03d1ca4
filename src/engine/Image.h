// A sprite that can show a part of itself: gauges, cool-down rings.
#pragma once

#include <string_view>

#include "engine/Sprite.h"

namespace zb {

enum class FillMode { Horizontal, Vertical, Radial };

template <>
struct ValueCodec<FillMode> {
  static constexpr ValueKind kind = ValueKind::Text;
  static std::string format(FillMode m);
  static bool parse(std::string_view s, FillMode& out);
};

class Image : public Sprite {
 public:
  const char* className() const override { return "Image"; }
  const FieldList& fields() const override;

  // 0..1: horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
  float fill = 1;
  FillMode fillMode = FillMode::Horizontal;

  void SetFill(float f) { fill = f < 0 ? 0 : (f > 1 ? 1 : f); }
};

}  // namespace zb
