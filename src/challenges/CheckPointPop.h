// The checkpoint popup behind "속도전": the 50 stages the speed challenge can be ridden on, each
// with its lap length, the gold and experience a win pays, and the best seconds left. Rows open
// one by one as the road's stages are won; any open stage can be ridden again. A row's button
// calls enter_speed(stage); the rest is the shape of every stage list (StageListPop).
#pragma once

#include "challenges/StageListPop.h"

class CheckPointPop : public StageListPop {
 public:
  const char* className() const override { return "CheckPointPop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  static constexpr int kRows = 50;  // rows 1..50 play stages 2..51
  static constexpr int kFirstStage = 2;
  static constexpr int kLastStage = kRows + 1;

  void RefreshInfo() override;
  void enter_speed(int order) { Enter(order); }

 protected:
  const Stages& stages() const override;
};
