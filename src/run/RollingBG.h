// The scrolling background layers of the road. One mechanism, three layers: the nearest
// (RollingBG), the middle (RollingBG_1) and the far one (RollingBG_2) differ only in depth, speed
// cap, factor and offset, so the far hills crawl while the fence rushes by. Each layer keeps its
// own class name so the scene and the console address it as before.
#pragma once

#include "engine/Component.h"

class GameManager;

class RollingBG : public zb::Component {
 public:
  const char* className() const override { return "RollingBG"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  float ScrollSpeed = 0;
  GameManager* aGameManager = nullptr;

  // Recomputes ScrollSpeed from the speed total (the pulling-load reduction in the power place).
  void ChangeSpeed();

  // Wrap range shared by every tiling backdrop: one tile period is 2398 units.
  static constexpr float kWrapAt = -2347;
  static constexpr float kWrapTo = 51;
  static constexpr float kY = 816;

 protected:
  struct Layer {
    int slot;      // 1..3: GameVar.bg_1_temp .. bg_3_temp
    float depth;   // z
    long long cap;
    float factor;
    float offset;
  };
  explicit RollingBG(const Layer& layer) : layer_(layer) {}

  void Start() override;
  void LateUpdate() override;

 public:
  RollingBG() : RollingBG(Layer{1, 100, 450, 70, 200}) {}

 private:
  Layer layer_;
};

class RollingBG_1 : public RollingBG {
 public:
  RollingBG_1() : RollingBG(Layer{2, 269, 2000, 10, 5}) {}
  const char* className() const override { return "RollingBG_1"; }
};

class RollingBG_2 : public RollingBG {
 public:
  RollingBG_2() : RollingBG(Layer{3, 447, 10000, 1.5f, 0.5f}) {}
  const char* className() const override { return "RollingBG_2"; }
};
