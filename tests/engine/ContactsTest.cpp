// Trigger contacts between world colliders, at physics steps.
#include <gtest/gtest.h>

#include <utility>

#include "Probe.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/Scene.h"

namespace zb::test {
namespace {

using Log = std::vector<std::string>;

struct Contacts : ::testing::Test {
  Scene scene;
  void SetUp() override { Probe::log().clear(); }
  // Makes a square of side 10 at the given x, with a probe that logs contacts under the object's
  // name. Two such bodies overlap when they are less than 10 apart: 5 touches, 50 does not.
  SceneObject* body(const char* name, float x, bool trigger, SceneObject* parent = nullptr) {
    SceneObject* o = scene.createObject(name, parent);
    o->transform().localPosition = {x, 0, 0};
    auto* c = o->AddComponent<Collider>();
    c->width = c->height = 10;
    c->isTrigger = trigger;
    o->AddComponent<Probe>()->label = name;
    return o;
  }
  // A scene step of 0.02 s holds one physics step; a step of 0.04 s, used further down, holds two.
  void physicsStep() { scene.step(0.02f); }
  Log contacts() { return logOf({"Enter", "Exit"}); }
};

TEST_F(Contacts, EnterOnceWhileTouchingThenExit) {
  SceneObject* tractor = body("tractor", -50, false);
  body("Boundary", 0, true);
  physicsStep();
  EXPECT_TRUE(contacts().empty());
  tractor->transform().localPosition.x = -5;  // overlapping now
  physicsStep();
  // A second step with the bodies still overlapping must add nothing to the log, as Enter is
  // reported once per contact.
  physicsStep();
  EXPECT_EQ(contacts(), (Log{"tractor:Enter Boundary", "Boundary:Enter tractor"}));
  tractor->transform().localPosition.x = -50;
  physicsStep();
  EXPECT_EQ(contacts().size(), 4u);
  EXPECT_EQ(contacts()[2], "tractor:Exit Boundary");  // tree order: the tractor came first
}

// The two bodies are 5 apart and overlap in each row, so only the trigger flags, the canvas and
// the active state decide whether they touch. At least one of the two must be a trigger.
TEST_F(Contacts, WhoTouches) {
  struct Case {
    const char* what;
    bool aTrigger, bTrigger, underCanvas, inactive;
    bool touch;
  } cases[] = {
      {"trigger and solid", true, false, false, false, true},
      {"two triggers", true, true, false, false, true},
      {"two solids", false, false, false, false, false},
      {"UI colliders do not touch", true, true, true, false, false},
      {"inactive object does not touch", true, false, false, true, false},
  };
  for (const Case& c : cases) {
    // A scene for each case keeps colliders of earlier rows out of the result; the shared log has
    // to be cleared with it.
    Scene s;
    Probe::log().clear();
    SceneObject* parent = nullptr;
    if (c.underCanvas) {
      parent = s.createObject("Canvas");
      parent->AddComponent<Canvas>();
    }
    auto make = [&](const char* name, float x, bool trigger) {
      SceneObject* o = s.createObject(name, parent);
      o->transform().localPosition = {x, 0, 0};
      auto* col = o->AddComponent<Collider>();
      col->width = col->height = 10;
      col->isTrigger = trigger;
      o->AddComponent<Probe>()->label = name;
      return o;
    };
    make("a", 0, c.aTrigger);
    SceneObject* b = make("b", 5, c.bTrigger);
    if (c.inactive) b->SetActive(false);
    s.step(0.02f);
    EXPECT_EQ(!logOf({"Enter"}).empty(), c.touch) << c.what;
  }
}

TEST_F(Contacts, TreeChangesBetweenStepsAreSeen) {
  // Each change comes after a step has already walked the colliders once.
  struct Case {
    const char* what;
    void (*change)(Scene&, SceneObject* canvas, SceneObject* b);
    Log after;
  } cases[] = {
      {"a collider added later", [](Scene& s, SceneObject*, SceneObject*) {
         // This object carries no probe, so the log shows only what "a" and "b" say about it.
         auto* col = s.createObject("late")->AddComponent<Collider>();
         col->width = col->height = 10;
       }, Log{"a:Enter b", "b:Enter a", "a:Enter late", "b:Enter late"}},
      {"moved under a canvas", [](Scene&, SceneObject* canvas, SceneObject* b) { b->setParent(canvas); },
       Log{"a:Enter b", "b:Enter a", "a:Exit b", "b:Exit a"}},
      {"its canvas switched off", [](Scene&, SceneObject* canvas, SceneObject*) {
         // With the canvas off, "c" counts as a world collider and meets both others. It is named
         // first in each pair because the canvas was created before "a" and "b".
         canvas->GetComponent<Canvas>()->setEnabled(false);
       }, Log{"a:Enter b", "b:Enter a", "c:Enter a", "a:Enter c", "c:Enter b", "b:Enter c"}},
      {"its collider switched off", [](Scene&, SceneObject*, SceneObject* b) {
         b->GetComponent<Collider>()->setEnabled(false);
       }, Log{"a:Enter b", "b:Enter a", "a:Exit b", "b:Exit a"}},
      // Comes in at its place in the tree, not after the colliders live already.
      {"one before them switched on", [](Scene& s, SceneObject*, SceneObject*) { s.find("z")->SetActive(true); },
       Log{"a:Enter b", "b:Enter a", "z:Enter a", "a:Enter z", "z:Enter b", "b:Enter z"}},
  };
  for (const Case& c : cases) {
    Scene s;
    Probe::log().clear();
    // All objects are triggers at the same spot, so any two that take part touch. The log then
    // tells exactly which ones took part, and in what order.
    auto make = [&](const char* name, SceneObject* parent) {
      SceneObject* o = s.createObject(name, parent);
      auto* col = o->AddComponent<Collider>();
      col->width = col->height = 10;
      col->isTrigger = true;
      o->AddComponent<Probe>()->label = name;
      return o;
    };
    // Created first but switched off, so that switching it on later brings in a collider ahead of
    // the others in the tree.
    make("z", nullptr)->SetActive(false);
    SceneObject* canvas = s.createObject("Canvas");
    canvas->AddComponent<Canvas>();
    make("a", nullptr);
    SceneObject* b = make("b", nullptr);
    make("c", canvas);
    // Runs before the change, so that a list of colliders kept from this step would be out of date
    // in the next.
    s.step(0.02f);
    c.change(s, canvas, b);
    s.step(0.02f);
    EXPECT_EQ(logOf({"Enter", "Exit"}), c.after) << c.what;
  }
}

TEST_F(Contacts, AMoveWithinAFrameCountsAtItsNextStep) {
  // Two physics steps in one frame; a physics hook moves the trigger under a canvas in the first.
  struct Mover : Component {
    const char* className() const override { return "Mover"; }
    SceneObject* canvas = nullptr;
    void FixedUpdate() override {
      // The exchange empties the pointer while using it, so the move happens in one physics step
      // only.
      if (canvas) gameObject().setParent(std::exchange(canvas, nullptr));
    }
  };
  SceneObject* canvas = scene.createObject("Canvas");
  canvas->AddComponent<Canvas>();
  body("a", 0, false);
  body("b", 5, true)->AddComponent<Mover>();
  physicsStep();
  // Given only after the first step, so that the contact exists before the move that has to end
  // it.
  scene.find("b")->GetComponent<Mover>()->canvas = canvas;
  scene.step(0.04f);
  EXPECT_EQ(contacts(), (Log{"a:Enter b", "b:Enter a", "a:Exit b", "b:Exit a"}));
}

TEST_F(Contacts, RemovalOnContactIsSafe) {
  // Replaces the probe's Enter hook and therefore logs nothing itself; it removes its own object
  // while contacts are being reported.
  struct Vanisher : Probe {
    void OnTriggerEnter2D(Collider&) override { scene().Destroy(&gameObject()); }
  };
  SceneObject* don = scene.createObject("don");
  auto* c = don->AddComponent<Collider>();
  c->width = c->height = 10;
  c->isTrigger = true;
  don->AddComponent<Vanisher>();
  // Still gets its Enter although "don" destroys itself in the same round. No Exit follows,
  // because the contact goes with the removed collider.
  body("other", 0, false);
  physicsStep();
  EXPECT_EQ(scene.find("don"), nullptr);
  physicsStep();  // the gone collider's contact must not be reported or touched
  EXPECT_EQ(contacts(), (Log{"other:Enter don"}));
}

}  // namespace
}  // namespace zb::test
