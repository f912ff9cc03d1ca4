// The power popup behind "파워전": the 23 loads the hero can pull, from the stone to the planet,
// each with the gold and experience a win pays and the best seconds left. Winning the next
// load opens the one after it; any open load can be pulled again.
//
// Each opening writes the title and every row (RefreshInfo). A row's button calls
// enter_power(stage): a number that is no stage changes nothing; otherwise the hero must be
// stopped, off auto-run and without a waiting parcel, or a warning says why and the popup stays;
// else the load is picked, the power place entered and the popup closed through the hub, which
// saves.
#pragma once

#include <array>

#include "engine/Component.h"

namespace zb {
class Label;
class SceneObject;
}  // namespace zb

class TouchManager;
class UIManager;

class PowerRacePop : public zb::Component {
 public:
  const char* className() const override { return "PowerRacePop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  static constexpr int kRows = 23;  // rows 1..23 pull loads 2..24
  static constexpr int kFirstStage = 2;
  static constexpr int kLastStage = kRows + 1;

  void RefreshInfo();
  void enter_power(int order);

  TouchManager* aTouchManager = nullptr;
  UIManager* aUIManager = nullptr;
  zb::Label* title_txt = nullptr;
  zb::SceneObject* scroll_t = nullptr;  // the rows "1".."23"
  // Element i belongs to row i + 1.
  std::array<zb::Label*, kRows> name_txt{};
  std::array<zb::Label*, kRows> zur_earn_txt{};
  std::array<zb::Label*, kRows> zur_exp_txt{};
  std::array<zb::Label*, kRows> zur_record_txt{};

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void FindManagers();
};
