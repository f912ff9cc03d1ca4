// The PvP rival's bike and outfit. Each time the rival is shown it is made anew: a rival for
// the hero's speed total from the opponent source (its speed factor kept in `gap`), then its
// bike and rider dressed row by row for the player's own bike-part level, so the rival looks
// exactly as far along as the player.
#pragma once

#include <array>

#include "engine/Component.h"

namespace zb {
class Sprite;
}

class BupumMnanger_pvp : public zb::Component {
 public:
  const char* className() const override { return "BupumMnanger_pvp"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  void SetJangbi();
  // Dresses the bike and rider for part level k (the rows whose number k is above).
  void Dress(int k);

  zb::SceneObject* t = nullptr;  // the part pictures "1" .. "28"
  zb::Sprite* bycicle_sprite = nullptr;
  zb::Sprite* tire_1 = nullptr;
  zb::Sprite* tire_2 = nullptr;
  zb::SceneObject* left_tire_t = nullptr;
  zb::SceneObject* right_tire_t = nullptr;
  zb::SceneObject* pvp_deoki_t = nullptr;  // the rider, wearing the outfit's pieces
  zb::SceneObject* rocket_effect_1 = nullptr;
  zb::SceneObject* rocket_effect_2 = nullptr;
  int gap = 0;
  std::array<float, 3> temp{};
  // Added to the drawing order of the rider's and the parts' pictures, so the rival is drawn
  // as one figure beside the hero instead of interleaved with his pieces.
  int order_offset = 0;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowPart(int n);
  void Wear(const char* piece, bool on);
  void Headgear(const char* only);
  void Jackets(int k);
  void Wheels(const char* sprite);
  void LeftWheelBig();
};
