// A hit rectangle in its object's space, centred at `offset`. A size of 0 takes the size of a
// Sprite or Image on the same object. Ray casts and presses hit only enabled colliders on
// objects active in the hierarchy. World colliders also touch each other (engine/TriggerContacts.h)
// when one of the two is a trigger.
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace zb {

class Collider : public Component {
 public:
  const char* className() const override { return "Collider"; }
  const FieldList& fields() const override;

  float width = 0;
  float height = 0;
  std::array<float, 2> offset{0, 0};
  bool isTrigger = false;

  // The rectangle in object space, sizes resolved.
  Rect localRect() const;
};

}  // namespace zb
