// Life-cycle hooks: which run, in which order, for objects, children and components.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/Scene.h"

namespace zb::test {
namespace {

using Log = std::vector<std::string>;

struct Lifecycle : ::testing::Test {
  Scene scene;
  void SetUp() override { Probe::log().clear(); }
  Probe* probe(SceneObject* o, const char* label) {
    auto* p = o->AddComponent<Probe>();
    p->label = label;
    return p;
  }
  Log activity() { return logOf({"Awake", "OnEnable", "OnDisable", "OnDestroy"}); }
};

TEST_F(Lifecycle, AddingToActiveObjectAwakesAndEnablesAtOnce) {
  // Hooks run inside AddComponent, before the caller can set anything (label is still "p").
  probe(scene.createObject("a"), "a");
  EXPECT_EQ(activity(), (Log{"p:Awake", "p:OnEnable"}));
}

TEST_F(Lifecycle, FirstFrameStartsBeforeAnyUpdateThenLateUpdateAfter) {
  SceneObject* o = scene.createObject("o");
  probe(o, "a");
  probe(o, "b");
  Probe::log().clear();
  scene.step(1.0f / 60);
  scene.step(1.0f / 60);
  EXPECT_EQ(logOf({"Start", "Update", "LateUpdate"}),
            (Log{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate",
                 "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(Lifecycle, PhysicsStepsRunFiftyPerSecondOfGameTime) {
  probe(scene.createObject("o"), "a");
  for (int i = 0; i < 60; ++i) scene.step(1.0f / 60);
  EXPECT_EQ(logOf({"FixedUpdate"}).size(), 50u);
  scene.time().timeScale = 0;
  for (int i = 0; i < 60; ++i) scene.step(1.0f / 60);
  EXPECT_EQ(logOf({"FixedUpdate"}).size(), 50u);
}

// Classes declaring their hooks in every way a game class may; the frame passes by only the
// ones that have none.
namespace hooks {
std::vector<std::string> heard;
struct None : Component {
  const char* className() const override { return "None"; }
};
struct PublicUpdate : Component {
  const char* className() const override { return "PublicUpdate"; }
  void Update() override { heard.push_back("PublicUpdate:Update"); }
};
struct OnlyStart : Component {
  const char* className() const override { return "OnlyStart"; }

 protected:
  void Start() override { heard.push_back("OnlyStart:Start"); }
};
struct OnlyFixed : Component {
  const char* className() const override { return "OnlyFixed"; }

 private:
  void FixedUpdate() override { heard.push_back("OnlyFixed:FixedUpdate"); }
};
struct LateBase : Component {
 protected:
  void LateUpdate() override { heard.push_back(std::string(className()) + ":LateUpdate"); }
};
struct InheritsLate : LateBase {
  const char* className() const override { return "InheritsLate"; }
};
}  // namespace hooks

TEST_F(Lifecycle, EveryWayOfDeclaringFrameHooksRuns) {
  static_assert(Component::inheritsFrameHooks<hooks::None>());
  static_assert(!Component::inheritsFrameHooks<hooks::InheritsLate>());
  hooks::heard.clear();
  SceneObject* o = scene.createObject("o");
  o->AddComponent<hooks::None>();
  o->AddComponent<hooks::PublicUpdate>();
  o->AddComponent<hooks::OnlyStart>();
  o->AddComponent<hooks::OnlyFixed>();
  o->AddComponent<hooks::InheritsLate>();
  scene.step(0.02f);
  EXPECT_EQ(hooks::heard, (Log{"OnlyFixed:FixedUpdate", "OnlyStart:Start", "PublicUpdate:Update",
                               "InheritsLate:LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatingParentDisablesItselfThenChildrenDepthFirst) {
  SceneObject* root = scene.createObject("root");
  SceneObject* a = scene.createObject("a", root);
  SceneObject* a1 = scene.createObject("a1", a);
  SceneObject* b = scene.createObject("b", root);
  probe(root, "root");
  probe(a, "a");
  probe(a1, "a1");
  probe(b, "b");
  Probe::log().clear();
  root->SetActive(false);
  EXPECT_EQ(activity(), (Log{"root:OnDisable", "a:OnDisable", "a1:OnDisable", "b:OnDisable"}));
  Probe::log().clear();
  root->SetActive(true);
  EXPECT_EQ(activity(), (Log{"root:OnEnable", "a:OnEnable", "a1:OnEnable", "b:OnEnable"}));
}

TEST_F(Lifecycle, ChildOfInactiveParentWaitsUntilParentIsActive) {
  SceneObject* parent = scene.createObject("parent");
  parent->SetActive(false);
  SceneObject* child = scene.createObject("child", parent);
  probe(child, "c");
  EXPECT_TRUE(activity().empty());  // not even Awake while its parent is inactive

  child->SetActive(false);
  child->SetActive(true);  // the child's own flag alone changes nothing
  EXPECT_TRUE(activity().empty());
  EXPECT_FALSE(child->activeInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(activity(), (Log{"c:Awake", "c:OnEnable"}));
  Probe::log().clear();

  // An inactive child stays quiet when its parent comes and goes.
  child->SetActive(false);
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(activity(), (Log{"c:OnDisable"}));
}

TEST_F(Lifecycle, DisabledComponentAwakesButIsNotEnabled) {
  SceneObject* o = scene.createObject("o");
  o->SetActive(false);
  Probe* p = probe(o, "p");
  p->setEnabled(false);
  o->SetActive(true);
  EXPECT_EQ(activity(), (Log{"p:Awake"}));
  scene.step(0.1f);
  EXPECT_TRUE(logOf({"Update", "Start"}).empty());
  p->setEnabled(true);
  EXPECT_EQ(activity(), (Log{"p:Awake", "p:OnEnable"}));
}

TEST_F(Lifecycle, AwakeRunsOnceAcrossManyActivations) {
  SceneObject* o = scene.createObject("o");
  probe(o, "p");
  for (int i = 0; i < 3; ++i) {
    o->SetActive(false);
    o->SetActive(true);
  }
  EXPECT_EQ(logOf({"Awake"}).size(), 1u);
  EXPECT_EQ(logOf({"OnEnable"}).size(), 4u);
}

TEST_F(Lifecycle, ReparentingUnderInactiveObjectDisables) {
  SceneObject* off = scene.createObject("off");
  off->SetActive(false);
  SceneObject* o = scene.createObject("o");
  probe(o, "p");
  Probe::log().clear();
  o->setParent(off);
  EXPECT_EQ(activity(), (Log{"p:OnDisable"}));
  EXPECT_EQ(o->path(), "off/o");
}

TEST_F(Lifecycle, ComponentAddedDuringFrameJoinsNextFrame) {
  struct Spawner : Probe {
    void Update() override {
      if (!spawned) spawned = gameObject().AddComponent<Probe>(), spawned->label = "late";
    }
    Probe* spawned = nullptr;
  };
  auto* s = scene.createObject("o")->AddComponent<Spawner>();
  s->label = "spawner";
  Probe::log().clear();
  scene.step(0.1f);
  EXPECT_EQ(logOf({"Update", "Start"}), (Log{"spawner:Start"}));
  Probe::log().clear();
  scene.step(0.1f);
  EXPECT_EQ(logOf({"Start", "Update"}), (Log{"late:Start", "late:Update"}));
}

// The frame walks the live components only, and a hook that switches one on or off in the
// middle of a walk must leave the walk as a walk over every component would be: one switched on
// further down still has its turn, one switched on further up has its first in the next walk,
// one switched off has none, and the one whose hook it was is not called again.
TEST_F(Lifecycle, AnObjectSwitchedDuringAWalkIsSeenByTheRestOfIt) {
  struct Switcher : Probe {
    void FixedUpdate() override {
      Probe::FixedUpdate();
      for (SceneObject* o : on) o->SetActive(true);
      on.clear();
    }
    void Update() override {
      Probe::Update();
      if (off) off->SetActive(false), off = nullptr;
    }
    std::vector<SceneObject*> on;
    SceneObject* off = nullptr;
  };
  // Inactive screens in between, as the game scene has them by the hundred.
  auto idle = [&] {
    SceneObject* o = scene.createObject("idle");
    o->SetActive(false);
    probe(o, "idle");
  };
  idle();
  SceneObject* a = scene.createObject("a");
  a->SetActive(false);
  probe(a, "a");
  idle();
  auto* s = scene.createObject("s")->AddComponent<Switcher>();
  s->label = "s";
  idle();
  SceneObject* b = scene.createObject("b");
  b->SetActive(false);
  probe(b, "b");
  idle();
  SceneObject* c = scene.createObject("c");
  probe(c, "c");
  idle();
  scene.step(0.02f);  // the lists made, c started
  Probe::log().clear();
  s->on = {b, a};
  s->off = c;
  scene.step(0.02f);
  EXPECT_EQ(logOf({"OnEnable", "OnDisable", "FixedUpdate", "Start", "Update", "LateUpdate"}),
            (Log{"s:FixedUpdate", "b:OnEnable", "a:OnEnable", "b:FixedUpdate", "c:FixedUpdate", "a:Start",
                 "b:Start", "a:Update", "s:Update", "c:OnDisable", "b:Update", "a:LateUpdate", "s:LateUpdate",
                 "b:LateUpdate"}));
}

TEST_F(Lifecycle, RemovalAtEndOfFrameDisablesThenDestroysWholeSubtree) {
  SceneObject* root = scene.createObject("root");
  probe(root, "root");
  probe(scene.createObject("kid", root), "kid");
  Probe::log().clear();
  scene.Destroy(root);
  EXPECT_TRUE(activity().empty());
  EXPECT_TRUE(root->destroyPending());
  scene.step(0.1f);
  // This frame's Update still runs for it; then it goes.
  EXPECT_EQ(logOf({"OnDisable", "OnDestroy"}),
            (Log{"root:OnDisable", "kid:OnDisable", "root:OnDestroy", "kid:OnDestroy"}));
  EXPECT_EQ(scene.find("root"), nullptr);
}

TEST_F(Lifecycle, RemovalAfterDelayCountsGameTime) {
  SceneObject* o = scene.createObject("o");
  probe(o, "p");
  scene.Destroy(o, 1.0);
  for (int i = 0; i < 59; ++i) scene.step(1.0f / 60);
  ASSERT_NE(scene.find("o"), nullptr);
  scene.time().timeScale = 0;
  for (int i = 0; i < 120; ++i) scene.step(1.0f / 60);
  ASSERT_NE(scene.find("o"), nullptr);
  scene.time().timeScale = 1;
  scene.step(1.0f / 60);
  EXPECT_EQ(scene.find("o"), nullptr);
  EXPECT_EQ(logOf({"OnDestroy"}), (Log{"p:OnDestroy"}));
}

TEST_F(Lifecycle, DelayedRemovalOfChildWhoseParentWentFirstIsHarmless) {
  SceneObject* parent = scene.createObject("parent");
  SceneObject* child = scene.createObject("child", parent);
  probe(child, "c");
  scene.Destroy(child, 0.5);
  scene.Destroy(parent);
  for (int i = 0; i < 60; ++i) scene.step(1.0f / 60);  // must not touch the freed child
  EXPECT_EQ(logOf({"OnDestroy"}), (Log{"c:OnDestroy"}));
}

TEST_F(Lifecycle, DestroyingNeverAwokenComponentRunsNoHooks) {
  SceneObject* off = scene.createObject("off");
  off->SetActive(false);
  probe(off, "p");
  scene.Destroy(off);
  scene.step(0.1f);
  EXPECT_TRUE(Probe::log().empty());
}

TEST_F(Lifecycle, ClearInsideFrameWaitsForItsEnd) {
  struct Clearer : Probe {
    void Update() override { scene().clear(); }
  };
  scene.createObject("a")->AddComponent<Clearer>();
  probe(scene.createObject("b"), "b");
  Probe::log().clear();
  scene.step(0.1f);
  EXPECT_EQ(logOf({"Update"}), (Log{"b:Update"}));  // b's Update ran, nothing freed under it
  EXPECT_TRUE(scene.roots().empty());
}

TEST_F(Lifecycle, ApplicationNotificationsReachLiveComponentsOnly) {
  probe(scene.createObject("on"), "on");
  SceneObject* off = scene.createObject("off");
  probe(off, "off");
  off->SetActive(false);
  Probe::log().clear();
  scene.notifyApplicationPause(true);
  scene.notifyApplicationPause(false);
  EXPECT_EQ(logOf({"Pause", "Resume"}), (Log{"on:Pause", "on:Resume"}));
}

TEST_F(Lifecycle, SmoothedFrameTimeFollowsFramesAndTimeScale) {
  for (int i = 0; i < 100; ++i) scene.step(0.02f);
  EXPECT_NEAR(scene.time().smoothDeltaTime, 0.02f, 1e-5);
  scene.step(0.5f);  // one stall moves the smoothed time only part of the way
  EXPECT_LT(scene.time().smoothDeltaTime, 0.2f);
  EXPECT_NEAR(scene.time().deltaTime, 1.0f / 3, 1e-6);  // capped
  scene.time().timeScale = 0;
  scene.step(0.02f);
  EXPECT_EQ(scene.time().smoothDeltaTime, 0);
  EXPECT_EQ(scene.time().deltaTime, 0);
}

TEST_F(Lifecycle, DeviceClockMovesOnlyWithFrames) {
  scene.clock().set(1000);
  scene.step(0.5f);
  scene.time().timeScale = 0;
  scene.step(0.5f);  // the device clock is real time: a pause does not stop it
  EXPECT_DOUBLE_EQ(scene.clock().secondsSinceEpoch(), 1001);
}

}  // namespace
}  // namespace zb::test
