// The HUD with the parts list and the compact send panel in the parts scene, presses with a
// button's argument, and a random source set up so that its next draw is a chosen number.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UpgradeFixture.h"
#include "engine/Button.h"
#include "progress/TekbaePop.h"
#include "progress/TekbePop.h"
#include "run/TouchManager.h"
#include "support/ScriptedDraw.h"

namespace partstest {

class PartsTest : public upgradetest::UpgradeTest {
 protected:
  void SetUp() override {
    UpgradeTest::SetUp();
    Build("PartsScene.json");
    touch = hub->aTouchManager;
    ASSERT_NE(touch, nullptr);
    ASSERT_NE(hub->TekbePop, nullptr);
    ASSERT_NE(hub->TekbaePop, nullptr);
    list = hub->TekbePop->GetComponent<TekbePop>();
    panel = hub->TekbaePop->GetComponent<TekbaePop>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(panel, nullptr);
  }

  void OpenList() {
    hub->tekbepop();
    Frames(1);
    Sounds();
  }
  void OpenPanel() {
    hub->tekbaepop();
    Frames(1);
    Sounds();
  }

  // The visible, uncovered button bound to `op` of class `cls` with `arg`; nullptr if none.
  zb::SceneObject* Reachable(const std::string& cls, const std::string& op,
                             const std::string& arg) {
    return zbtest::ReachableButton(scene, cls, op, arg);
  }
  // A click on that button, as a finger would; fails the test when it is not reachable.
  void PressWith(const std::string& cls, const std::string& op, const std::string& arg) {
    zb::SceneObject* button = Reachable(cls, op, arg);
    ASSERT_NE(button, nullptr) << cls << "." << op << " " << arg;
    PressOn(*button);
  }

  zb::SceneObject* Row(int r) const { return list->scroll_t->child(std::to_string(r)); }
  std::string RowText(int r, const char* path) const {
    zb::SceneObject* o = Row(r)->Find(path);
    auto* label = o ? o->GetComponent<zb::Label>() : nullptr;
    return label ? label->text : "<none>";
  }
  bool RowShows(int r, const char* path) const {
    zb::SceneObject* o = Row(r)->Find(path);
    return o && o->activeInHierarchy();
  }

  // Seeds the game's random source so that its next reinforcement draw (1..100) is `draw`.
  static void NextDrawIs(int draw) { zbtest::NextDrawIs(1, 101, draw); }

  TouchManager* touch = nullptr;
  TekbePop* list = nullptr;
  TekbaePop* panel = nullptr;
};

}  // namespace partstest
