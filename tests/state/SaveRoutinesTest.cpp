// The scene objects that save: the timed autosave and the one-frame-later save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "NewRecordTest.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "platform/PrefsStore.h"
#include "state/AutoSave.h"
#include "state/GameVar.h"
#include "state/SaveRoutine.h"
#include "state/TaggedPrefs.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class SaveRoutines : public zbtest::NewRecordTest {
 protected:
  // The rubies as last saved; -1 before any save.
  static int savedGem() { return zb::Tagged().getInt("GEM", -1); }
  // The sum is rounded to the nearest frame, because a product such as 10.1 * 60 may land just
  // under a whole number and would lose a frame if cut off. 29.9 seconds is 1794 steps.
  void run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) scene_.step(kFrame);
  }
  AutoSave* addAutoSave(float interval) {
    // Set up inactive, as a scene file does: the interval is in place before it wakes.
    zb::SceneObject* o = scene_.createObject("Managers");
    o->SetActive(false);
    auto* a = o->AddComponent<AutoSave>();
    a->interval = interval;
    o->SetActive(true);
    return a;
  }
  zb::Scene scene_;
};

TEST_F(SaveRoutines, AutoSaveWritesTheRecordAtEveryIntervalOfPlay) {
  addAutoSave(30);
  GameVar.GEM = 1;
  run(29.9);
  EXPECT_EQ(savedGem(), -1);
  // The clock goes from 1794 to 1806 frames and so passes the 1800 of a 30 second interval with
  // some slack for float error. Below, 29.5 more seconds stop at 59.6, short of the second save at
  // 60.
  run(0.2);
  EXPECT_EQ(savedGem(), 1);
  GameVar.GEM = 2;
  run(29.5);
  EXPECT_EQ(savedGem(), 1) << "no save between the intervals";
  run(0.6);
  EXPECT_EQ(savedGem(), 2);
}

TEST_F(SaveRoutines, AutoSaveCountsOnlyGameTime) {
  addAutoSave(30);
  GameVar.GEM = 3;
  run(20);
  scene_.time().timeScale = 0;
  run(60);
  EXPECT_EQ(savedGem(), -1) << "a paused game does not count toward the interval";
  scene_.time().timeScale = 1;
  run(10.1);
  EXPECT_EQ(savedGem(), 3);
}

TEST_F(SaveRoutines, AutoSaveStopsWithItsObjectAndStartsAgainWithIt) {
  AutoSave* a = addAutoSave(5);
  GameVar.GEM = 4;
  // No frame has run yet, so the full 5 seconds still lie ahead when the object is switched on
  // again. The 12 seconds spent inactive would have covered two intervals.
  a->gameObject().SetActive(false);
  run(12);
  EXPECT_EQ(savedGem(), -1);
  a->gameObject().SetActive(true);
  run(5.1);
  EXPECT_EQ(savedGem(), 4);
}

TEST_F(SaveRoutines, AutoSaveWithoutAPositiveIntervalNeverSaves) {
  for (float interval : {0.0f, -5.0f}) {
    // The second pass adds another object beside the first, so the run with -5 also covers the one
    // with 0.
    addAutoSave(interval);
    GameVar.GEM = 5;
    run(100);
    EXPECT_EQ(savedGem(), -1) << interval;
  }
}

TEST_F(SaveRoutines, TheSceneFileSetsTheInterval) {
  const auto object = nlohmann::json::parse(R"({
    "name": "Managers",
    "components": [{"type": "AutoSave", "interval": 2}, {"type": "SaveRoutine"}]
  })");
  std::string error;
  zb::SceneObject* o = zb::SceneBuilder(scene_).buildObject(object, nullptr, "managers", &error);
  ASSERT_NE(o, nullptr) << error;
  scene_.wake(*o);
  ASSERT_NE(o->GetComponent<SaveRoutine>(), nullptr);
  GameVar.GEM = 6;
  // SaveCall is not called here, so the save has to come from the AutoSave and its interval of 2.
  run(2.1);
  EXPECT_EQ(savedGem(), 6);
}

TEST_F(SaveRoutines, SaveCallSavesOnceOneFrameLater) {
  zb::SceneObject* o = scene_.createObject("SaveRoutine");
  auto* s = o->AddComponent<SaveRoutine>();
  // This frame runs before any call, and the -1 expected below also shows that it saved nothing.
  scene_.step(kFrame);
  GameVar.GEM = 7;
  std::string error;
  ASSERT_TRUE(s->call("SaveCall", {}, nullptr, &error)) << error;
  EXPECT_EQ(savedGem(), -1) << "not within the frame of the call";
  GameVar.GEM = 8;  // later changes of the same frame are part of the save
  scene_.step(kFrame);
  EXPECT_EQ(savedGem(), 8);
  GameVar.GEM = 9;
  run(5);
  EXPECT_EQ(savedGem(), 8) << "one save per call";
}

TEST_F(SaveRoutines, SaveCallOnAnInactiveObjectStillSaves) {
  zb::SceneObject* o = scene_.createObject("SaveRoutine");
  auto* s = o->AddComponent<SaveRoutine>();
  o->SetActive(false);
  GameVar.GEM = 10;
  // No step follows, so the value must be written before SaveCall returns, unlike on an active
  // object.
  s->SaveCall();
  EXPECT_EQ(savedGem(), 10);
}

}  // namespace
