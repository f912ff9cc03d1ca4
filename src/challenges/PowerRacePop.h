// The power popup behind "파워전": the 23 loads the hero can pull, from the stone to the planet,
// each with the gold and experience a win pays and the best seconds left. Winning the next
// load opens the one after it; any open load can be pulled again. A row's button calls
// enter_power(stage); the rest is the shape of every stage list (StageListPop).
#pragma once

#include <array>

#include "challenges/StageListPop.h"

class PowerRacePop : public StageListPop {
 public:
  const char* className() const override { return "PowerRacePop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  static constexpr int kRows = 23;  // rows 1..23 pull loads 2..24
  static constexpr int kFirstStage = 2;
  static constexpr int kLastStage = kRows + 1;

  void RefreshInfo() override;
  void enter_power(int order) { Enter(order); }

  // Element i belongs to row i + 1.
  std::array<zb::Label*, kRows> name_txt{};
  std::array<zb::Label*, kRows> zur_earn_txt{};
  std::array<zb::Label*, kRows> zur_exp_txt{};
  std::array<zb::Label*, kRows> zur_record_txt{};

 protected:
  const Stages& stages() const override;
};
