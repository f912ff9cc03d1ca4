// Local placement of a scene object and the world placement composed through its parents.
// Space is y up; rotation is about the view axis in degrees, counter-clockwise.
#pragma once

#include "engine/Geometry.h"

namespace zb {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  Vec3 localPosition;
  float localRotation = 0;
  Vec2 localScale{1, 1};

  // Parent space to world: translation, rotation and scale of every ancestor.
  Affine2 localToWorld() const;
  Affine2 worldToLocal() const { return localToWorld().inverse(); }

  // World position; z adds up through the parents (z is depth and never scales).
  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;  // world rotation in degrees
  void setRotation(float worldDegrees);
  Vec2 lossyScale() const;

  void translate(Vec3 delta) { localPosition = localPosition + delta; }
  void rotate(float degrees) { localRotation += degrees; }

  SceneObject& gameObject() const { return owner_; }

 private:
  Affine2 parentToWorld() const;
  SceneObject& owner_;
};

}  // namespace zb
