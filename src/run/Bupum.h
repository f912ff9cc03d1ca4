// One bike part (its object's name "1".."32" is its number): when shown it flies to its place on
// the bicycle; on landing it shakes the camera, plays its sound and may change the bicycle, the
// tyres or the hero's outfit.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace zb {
class Animator;
class Sprite;
}  // namespace zb

class BupumManager;
class Deokki;

class Bupum : public zb::Component {
 public:
  const char* className() const override { return "Bupum"; }
  const zb::FieldList& fields() const override;

  zb::Vec3 target;
  bool STOP = false;
  zb::Sprite* img = nullptr;          // child "img"
  zb::Animator* size_ani = nullptr;   // the image's animation ("part" for the tyres)
  zb::Sprite* bycicle_sprite = nullptr;
  zb::Sprite* tire_1 = nullptr;
  zb::Sprite* tire_2 = nullptr;
  Deokki* aDeokki = nullptr;
  BupumManager* aBupumManager = nullptr;

  static constexpr float kSpeed = 5000;

  // The part number from the object's name; 0 for a name that is not one of 1..32.
  int number() const;

  struct Place {
    float x, y;
    int order;
  };
  // Landing place (local to the manager) and image drawing order of part 1..32.
  static const Place& placeOf(int number);

 protected:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void Arrive();
  void SetTires(const char* sprite, int sort);
};
