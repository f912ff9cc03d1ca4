// A picture: the art assets/art/<collection>/<sprite>.svg drawn centred on its object.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace zb {

class Sprite : public Component {
 public:
  const char* className() const override { return "Sprite"; }
  const FieldList& fields() const override;
  const OpList& ops() const override;

  std::string collection;
  std::string sprite;
  int order = 0;  // drawing order within its canvas or the world; higher is drawn later
  Color color;    // multiplies the art's colours; alpha fades it
  float width = 0;   // 0: the art's own width
  float height = 0;  // 0: the art's own height
  bool flipX = false;

  void SetSprite(std::string name) { sprite = std::move(name); }
};

}  // namespace zb
