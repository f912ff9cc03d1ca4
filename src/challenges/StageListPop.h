// The shape both stage lists share: the checkpoint stages behind "속도전" and the power loads
// behind "파워전". Row r of the list plays stage r + 1.
//
// Each opening writes the title and every row (RefreshInfo). A row's button asks for its stage
// (Enter): a number that is no stage changes nothing; otherwise the hero must be stopped, off
// auto-run and without a waiting parcel, or a warning says why and the popup stays; else the
// stage is picked, its place entered and the popup closed through the hub, which saves.
#pragma once

#include "engine/Component.h"

namespace zb {
class Label;
class SceneObject;
}  // namespace zb

struct GameVarRecord;
class TouchManager;
class UIManager;

class StageListPop : public zb::Component {
 public:
  virtual void RefreshInfo() = 0;

  TouchManager* aTouchManager = nullptr;
  UIManager* aUIManager = nullptr;
  zb::Label* title_txt = nullptr;
  zb::SceneObject* scroll_t = nullptr;  // the rows "1", "2", ...

 protected:
  // What tells one list from the other.
  struct Stages {
    const char* titleKey;
    int first, last;
    int GameVarRecord::*pick;    // where the stage ridden next is kept
    void (UIManager::*enter)();  // its place's entry
    void (UIManager::*close)();  // the popup's closer on the hub
  };
  virtual const Stages& stages() const = 0;
  // The fields above, the start of each list's own table.
  static zb::FieldList sharedFields();

  void Awake() override;
  void OnEnable() override;
  void Enter(int order);

 private:
  void FindManagers();
};
