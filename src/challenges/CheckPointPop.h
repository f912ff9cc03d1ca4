// The checkpoint popup behind "속도전": the 50 stages the speed challenge can be ridden on, each
// with its lap length, the gold and experience a win pays, and the best seconds left. Rows open
// one by one as the road's stages are won; any open stage can be ridden again.
//
// Each opening writes the title and every row (RefreshInfo). A row's button calls
// enter_speed(stage): a number that is no stage changes nothing; otherwise the hero must be
// stopped, off auto-run and without a waiting parcel, or a warning says why and the popup stays;
// else the stage is picked, the speed place entered and the popup closed through the hub, which
// saves.
#pragma once

#include "engine/Component.h"

namespace zb {
class Label;
class SceneObject;
}  // namespace zb

class TouchManager;
class UIManager;

class CheckPointPop : public zb::Component {
 public:
  const char* className() const override { return "CheckPointPop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  static constexpr int kRows = 50;  // rows 1..50 play stages 2..51
  static constexpr int kFirstStage = 2;
  static constexpr int kLastStage = kRows + 1;

  void RefreshInfo();
  void enter_speed(int order);

  TouchManager* aTouchManager = nullptr;
  UIManager* aUIManager = nullptr;
  zb::Label* title_txt = nullptr;
  zb::SceneObject* scroll_t = nullptr;  // the rows "1".."50"

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void FindManagers();
};
