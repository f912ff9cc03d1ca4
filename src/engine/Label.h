// A line or block of text drawn at its object, with the tags of engine/RichText.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Component.h"

namespace zb {

enum class TextAlign { Left, Center, Right };

template <>
struct ValueCodec<TextAlign> {
  static constexpr ValueKind kind = ValueKind::Text;
  static std::string format(TextAlign a);
  static bool parse(std::string_view s, TextAlign& out);
};

class Label : public Component {
 public:
  const char* className() const override { return "Label"; }
  const FieldList& fields() const override;
  const OpList& ops() const override;

  std::string text;
  float size = 36;  // font size in canvas units
  Color color;
  TextAlign align = TextAlign::Center;  // about the object's position
  float width = 0;  // wrapping width; 0: no wrapping
  int order = 0;
  // A box to fit (its plate): the text shrinks from `size` toward `minSize` before it wraps at
  // the box's width; 0 by 0: no box, the text keeps its size.
  float boxWidth = 0, boxHeight = 0;
  float minSize = 16;

  void SetText(std::string t) { text = std::move(t); }
};

// Writes a label the scene may have left unset.
inline void SetLabelText(Label* label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace zb
