/*
 * Works out world placement by walking the parents on every call. Nothing is cached, so a moved
 * ancestor shows in the next read.
 */
#include "engine/Transform.h"

#include "engine/SceneObject.h"

namespace zb {

Affine2 Transform::parentToWorld() const {
  const SceneObject* p = owner_.parent();
  return p ? p->transform().localToWorld() : Affine2{};
}

Affine2 Transform::localToWorld() const {
  return parentToWorld() * Affine2::trs(localPosition.xy(), localRotation, localScale);
}

Vec3 Transform::position() const {
  // Only the parents' matrix applies: an object's own rotation and scale do not move its origin.
  Vec2 p = parentToWorld().apply(localPosition.xy());
  float z = localPosition.z;
  for (const SceneObject* o = owner_.parent(); o; o = o->parent()) z += o->transform().localPosition.z;
  return {p.x, p.y, z};
}

void Transform::setPosition(Vec3 world) {
  Vec2 local = parentToWorld().inverse().apply(world.xy());
  float parentZ = 0;
  for (const SceneObject* o = owner_.parent(); o; o = o->parent()) parentZ += o->transform().localPosition.z;
  // Depth is a plain sum, so world z 5 under parents adding up to 3 is stored as 2.
  localPosition = {local.x, local.y, world.z - parentZ};
}

float Transform::rotation() const {
  float r = localRotation;
  for (const SceneObject* o = owner_.parent(); o; o = o->parent()) r += o->transform().localRotation;
  return r;
}

// Adds the missing turn: going from world 30 to 90 adds 60 to the local angle.
void Transform::setRotation(float worldDegrees) { localRotation += worldDegrees - rotation(); }

// Multiplies axis by axis and ignores rotation, so a parent turned by 90 degrees does not swap x
// and y.
Vec2 Transform::lossyScale() const {
  Vec2 s = localScale;
  for (const SceneObject* o = owner_.parent(); o; o = o->parent()) {
    s.x *= o->transform().localScale.x;
    s.y *= o->transform().localScale.y;
  }
  return s;
}

}  // namespace zb
