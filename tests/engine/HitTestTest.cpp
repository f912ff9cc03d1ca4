// Hit testing, presses and buttons, through the scene's own pointer handling.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/DrawList.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace zb::test {
namespace {

// Drives a real scene with pointer events and checks what they hit, which button they click and in
// what order sprites are drawn. Stage builds a canvas and a world with a camera, box puts
// colliders into them, and tap sends a press and a release through the scene's input, which step
// then handles frame by frame. The table tests build a fresh scene for each case. Buttons report
// by sending a message to a Probe, whose count or shared log is then read. The constant is the
// screen point where the canvas origin lands, so a canvas box at {} lies under it.
constexpr Vec2 kCentre{360, 640};

// A canvas and a world with a camera.
struct Stage {
  Scene scene;
  SceneObject* canvas = nullptr;
  SceneObject* world = nullptr;
  Stage() {
    Probe::log().clear();
    canvas = scene.createObject("Canvas");
    canvas->AddComponent<Canvas>();
    world = scene.createObject("World");
    scene.createObject("cam", world)->AddComponent<Camera>();
  }
  // A collider of w x h centred at (x, y) in its parent's space.
  SceneObject* box(SceneObject* parent, const char* name, Vec2 at, float w, float h, int order = 0) {
    SceneObject* o = scene.createObject(name, parent);
    o->transform().localPosition = {at.x, at.y, 0};
    auto* c = o->AddComponent<Collider>();
    c->width = w;
    c->height = h;
    // Order 0 adds no Sprite, so such a box also shows that a collider can be hit with nothing
    // drawn on it.
    if (order) o->AddComponent<Sprite>()->order = order;
    return o;
  }
  // Press and release each get a frame of their own, so the down is handled before the up and a
  // click is complete when this returns.
  void tap(Vec2 at) {
    scene.input().press(0, at);
    scene.step(1.0f / 60);
    scene.input().release(0, at);
    scene.step(1.0f / 60);
  }
};

// Tests use the inherited scene and box directly. The table tests leave that stage alone and build
// one per case, so no case sees another's objects.
struct HitTest : ::testing::Test, Stage {};

TEST(WorldCamera, TheActiveWorldCameraOfHighestDepth) {
  // Each case changes a stage that has "low" (depth 0) and "high" (depth 5) cameras, after the
  // scene has been asked once.
  struct Case {
    const char* what;
    void (*change)(Scene&, SceneObject* canvas);
    const char* wanted;  // the camera's object; nullptr for none
  } cases[] = {
      {"as built", [](Scene&, SceneObject*) {}, "high"},
      {"the deeper one inactive", [](Scene& s, SceneObject*) { s.find("high")->SetActive(false); }, "low"},
      {"the deeper one disabled", [](Scene& s, SceneObject*) {
         s.find("high")->GetComponent<Camera>()->setEnabled(false);
       }, "low"},
      {"a deeper one added later", [](Scene& s, SceneObject*) {
         s.createObject("later")->AddComponent<Camera>()->depth = 9;
       }, "later"},
      {"a deeper one under a canvas", [](Scene& s, SceneObject* canvas) {
         // Depth 9 would win, but a camera below an enabled canvas is no world camera, so "high"
         // with depth 5 stays.
         s.createObject("ui", canvas)->AddComponent<Camera>()->depth = 9;
       }, "high"},
      {"that canvas switched off", [](Scene& s, SceneObject* canvas) {
         s.createObject("ui", canvas)->AddComponent<Camera>()->depth = 9;
         canvas->GetComponent<Canvas>()->setEnabled(false);
       }, "ui"},
      {"that canvas switched off while hidden", [](Scene& s, SceneObject* canvas) {
         s.createObject("ui", canvas)->AddComponent<Camera>()->depth = 9;
         s.worldCamera();
         canvas->SetActive(false);
         // The canvas is disabled while its object is already inactive, so the change has to be
         // noticed without the object being live. Once shown again, the canvas must no longer keep
         // the camera out.
         canvas->GetComponent<Canvas>()->setEnabled(false);
         canvas->SetActive(true);
       }, "ui"},
      {"a canvas added above the deeper one", [](Scene& s, SceneObject*) {
         s.find("high")->AddComponent<Canvas>();
       }, "low"},
      {"the deeper one moved under the canvas", [](Scene& s, SceneObject* canvas) {
         s.find("high")->setParent(canvas);
       }, "low"},
      {"both gone", [](Scene& s, SceneObject*) {
         s.find("high")->SetActive(false);
         s.find("low")->SetActive(false);
       }, nullptr},
  };
  for (const Case& c : cases) {
    Scene scene;
    SceneObject* canvas = scene.createObject("Canvas");
    canvas->AddComponent<Canvas>();
    scene.createObject("low")->AddComponent<Camera>();
    scene.createObject("high")->AddComponent<Camera>()->depth = 5;
    // The scene is asked before the change, so an answer remembered from here would show up as a
    // wrong camera below.
    ASSERT_NE(scene.worldCamera(), nullptr);
    c.change(scene, canvas);
    Camera* cam = scene.worldCamera();
    if (!c.wanted) {
      EXPECT_EQ(cam, nullptr) << c.what;
    } else {
      ASSERT_NE(cam, nullptr) << c.what;
      EXPECT_EQ(cam->gameObject().name, c.wanted) << c.what;
    }
  }
}

TEST_F(HitTest, FrontMostColliderWins) {
  struct Case {
    const char* what;
    // Some cases return nullptr from their lambda, whose return type is then nullptr_t.
    // std::function converts that to SceneObject*, which a plain function pointer would not.
    std::function<SceneObject*(Stage&)> build;  // returns the object expected to be hit
  } cases[] = {
      {"canvas before world",
       [](Stage& t) { t.box(t.world, "w", {}, 100, 100); return t.box(t.canvas, "ui", {}, 100, 100); }},
      {"later in tree on top",
       [](Stage& t) { t.box(t.canvas, "a", {}, 100, 100); return t.box(t.canvas, "b", {}, 100, 100); }},
      {"higher order beats tree order",
       [](Stage& t) { SceneObject* a = t.box(t.canvas, "a", {}, 100, 100, 5); t.box(t.canvas, "b", {}, 100, 100); return a; }},
      {"higher canvas order on top",
       [](Stage& t) {
         SceneObject* top = t.scene.createObject("Top");
         top->AddComponent<Canvas>()->order = 2;
         // "Late" comes after "Top" in the tree and keeps its default order, so by tree order its
         // box would win. Order 2 on the other canvas has to overrule that.
         t.scene.createObject("Late")->AddComponent<Canvas>();
         SceneObject* hit = t.box(top, "high", {}, 100, 100);
         t.box(t.scene.find("Late"), "low", {}, 100, 100);
         return hit;
       }},
      {"inactive collider is skipped",
       [](Stage& t) { SceneObject* a = t.box(t.canvas, "a", {}, 100, 100); t.box(t.canvas, "b", {}, 100, 100)->SetActive(false); return a; }},
      {"disabled collider is skipped",
       [](Stage& t) { SceneObject* a = t.box(t.canvas, "a", {}, 100, 100); t.box(t.canvas, "b", {}, 100, 100)->GetComponent<Collider>()->setEnabled(false); return a; }},
      {"point outside misses", [](Stage& t) { t.box(t.canvas, "a", {300, 0}, 100, 100); return nullptr; }},
      {"child of scaled, moved parent",
       [](Stage& t) {
         SceneObject* p = t.scene.createObject("p", t.canvas);
         // The parent's scale also stretches the child's offset: -100 + 2 * 50 = 0, the centre.
         p->transform().localPosition = {-100, 0, 0};
         p->transform().localScale = {2, 2};
         return t.box(p, "kid", {50, 0}, 10, 10);  // lands on the centre, 20 x 20
       }},
  };
  for (const Case& c : cases) {
    Stage stage;
    SceneObject* expected = c.build(stage);
    EXPECT_EQ(stage.scene.Raycast(kCentre), expected) << c.what;
  }
}

TEST_F(HitTest, HitsFollowTheTreeAfterItWasCastOnce) {
  // Each case changes a stage the scene has already hit-tested, so what it keeps of the tree
  // must follow: a box "a" at the centre of the canvas, and an inactive "shelf" root.
  struct Case {
    const char* what;
    std::function<SceneObject*(Stage&, SceneObject* a)> change;  // returns the object expected
  } cases[] = {
      {"as built", [](Stage&, SceneObject* a) { return a; }},
      {"a box added on top", [](Stage& t, SceneObject*) { return t.box(t.canvas, "b", {}, 100, 100); }},
      {"a collider added to an object already there",
       [](Stage& t, SceneObject*) {
         SceneObject* plain = t.scene.createObject("plain", t.canvas);
         // Cast while the object has no collider yet, so the scene has already seen it as nothing
         // to hit.
         t.scene.Raycast(kCentre);
         // The size is set after the component was added, so the hit test has to use the current
         // width and height, not those at AddComponent.
         plain->AddComponent<Collider>()->width = 50;
         plain->GetComponent<Collider>()->height = 50;
         return plain;
       }},
      {"removed", [](Stage& t, SceneObject* a) { t.scene.Destroy(a); t.scene.step(0); return nullptr; }},
      {"hidden", [](Stage&, SceneObject* a) { a->SetActive(false); return nullptr; }},
      {"its parent hidden", [](Stage& t, SceneObject*) { t.canvas->SetActive(false); return nullptr; }},
      {"hidden and shown again", [](Stage&, SceneObject* a) { a->SetActive(false); a->SetActive(true); return a; }},
      {"moved onto an inactive shelf", [](Stage& t, SceneObject* a) { a->setParent(t.scene.find("shelf")); return nullptr; }},
      {"brought from the shelf",
       [](Stage& t, SceneObject*) {
         SceneObject* b = t.box(t.scene.find("shelf"), "b", {}, 100, 100);
         t.scene.Raycast(kCentre);
         b->setParent(t.canvas);
         return b;
       }},
      {"its parent moved under one placed aside",
       [](Stage& t, SceneObject* a) {
         SceneObject* group = t.scene.createObject("group", t.canvas);
         a->setParent(group);
         t.scene.Raycast(kCentre);
         SceneObject* aside = t.scene.createObject("aside", t.canvas);
         aside->transform().localPosition = {300, 0, 0};
         // Only a's grandparent changes here. The box now lies around x = 300, from 250 to 350, so
         // nothing is left at the centre.
         group->setParent(aside);
         return nullptr;
       }},
      {"moved into the world, behind every canvas",
       [](Stage& t, SceneObject* a) {
         SceneObject* w = t.box(t.world, "w", {}, 4000, 4000);
         // The centre is now covered twice in the world, once by a box 4000 units wide, and the
         // small canvas box must still win.
         a->setParent(t.world);
         t.box(t.canvas, "ui", {}, 100, 100);
         (void)w;
         return t.scene.find("Canvas/ui");
       }},
      {"a nested canvas stays above its outer one's later children",
       [](Stage& t, SceneObject*) {
         SceneObject* inner = t.scene.createObject("inner", t.canvas);
         inner->AddComponent<Canvas>();
         SceneObject* hit = t.box(inner, "in", {}, 100, 100);
         // Added after the nested canvas, so plain tree order would put this box on top.
         t.box(t.canvas, "later", {}, 100, 100);
         return hit;
       }},
  };
  for (const Case& c : cases) {
    Stage stage;
    stage.scene.createObject("shelf")->SetActive(false);
    SceneObject* a = stage.box(stage.canvas, "a", {}, 100, 100);
    // This cast makes the scene take in the tree. Without it the case would only test a first
    // look.
    ASSERT_EQ(stage.scene.Raycast(kCentre), a);
    SceneObject* expected = c.change(stage, a);
    EXPECT_EQ(stage.scene.Raycast(kCentre), expected) << c.what;
  }
}

TEST_F(HitTest, WorldCollidersThroughTheCamera) {
  Camera* cam = world->child("cam")->GetComponent<Camera>();
  cam->zoom = 0.5f;
  world->child("cam")->transform().localPosition = {1000, 0, 0};
  SceneObject* target = box(world, "t", {1200, 100}, 40, 40);
  // (1200, 100) is 200 right and 100 up of the camera: at 0.5 zoom, (460, 590) on screen.
  EXPECT_EQ(scene.Raycast({460, 590}), target);
  EXPECT_EQ(scene.Raycast({470, 590}), target);   // 20 units wide on each side = 10 px
  // The right edge is at 460 + 40 / 2 * 0.5 = 470, which still counts as inside; 472 is past it.
  EXPECT_EQ(scene.Raycast({472, 590}), nullptr);
  auto rect = scene.screenRectOf(*target);
  ASSERT_TRUE(rect);
  EXPECT_NEAR(rect->center().x, 460, 1e-3);
  EXPECT_NEAR(rect->w, 20, 1e-3);
}

TEST_F(HitTest, ClickNeedsDownAndUpOnTheSameButton) {
  SceneObject* target = scene.createObject("target");
  Probe* probe = target->AddComponent<Probe>();
  SceneObject* btnObj = box(canvas, "btn", {}, 100, 100);
  auto* btn = btnObj->AddComponent<Button>();
  btn->target = target;
  btn->message = "Ping";

  tap(kCentre);
  EXPECT_EQ(probe->count, 1);

  // Down on it, up somewhere else: no click, and the pressed look ends.
  scene.input().press(0, kCentre);
  scene.step(1.0f / 60);
  EXPECT_TRUE(btn->pressedDown());
  EXPECT_EQ(scene.pressedObject(), btnObj);
  // (10, 10) is far outside the button, which spans 310 to 410 across and 590 to 690 down.
  scene.input().move(0, {10, 10});
  scene.input().release(0, {10, 10});
  scene.step(1.0f / 60);
  EXPECT_FALSE(btn->pressedDown());
  EXPECT_EQ(probe->count, 1);

  // Down elsewhere, up on it: no click either.
  scene.input().press(0, {10, 10});
  scene.step(1.0f / 60);
  scene.input().move(0, kCentre);
  scene.input().release(0, kCentre);
  scene.step(1.0f / 60);
  EXPECT_EQ(probe->count, 1);

  // Not interactable: nothing.
  btn->interactable = false;
  tap(kCentre);
  EXPECT_EQ(probe->count, 1);
}

TEST_F(HitTest, AHeldButtonLooksPressedUntilTheFingerLiftsOrLeaves) {
  SceneObject* btnObj = box(canvas, "btn", {}, 100, 100);
  btnObj->transform().localScale = {0.65f, 0.65f};
  auto* btn = btnObj->AddComponent<Button>();
  const Vec2 rest = btnObj->transform().localScale;
  // Pressing multiplies the object's own scale, so a button at 0.65 shrinks from there instead of
  // jumping to kPressedScale.
  const Vec2 pressed{rest.x * Button::kPressedScale, rest.y * Button::kPressedScale};
  auto scale = [&] { return btnObj->transform().localScale; };
  auto frame = [&] { scene.step(1.0f / 60); };

  scene.input().press(0, kCentre);
  frame();
  EXPECT_TRUE(btn->looksPressed());
  EXPECT_EQ(scale().x, pressed.x);
  EXPECT_EQ(scale().y, pressed.y);
  // Near the edge of the full-size button the smaller one stays pressed, without flicker.
  scene.input().move(0, kCentre + Vec2{31, 0});  // inside 65 x 65, outside 0.92 of it
  // The box reaches 32.5 from the centre at rest and 29.9 when shrunk, so 31 lies between. Testing
  // against the shrunk size would let go in one frame and press again in the next; two frames are
  // run to catch that.
  frame();
  frame();
  EXPECT_TRUE(btn->looksPressed());
  // Slid off: back to its size; back on: pressed again.
  scene.input().move(0, kCentre + Vec2{60, 0});
  // 60 is beyond the 32.5 of the resting size, so this is a real exit. The finger is still down,
  // which is why sliding back presses again.
  frame();
  EXPECT_FALSE(btn->looksPressed());
  EXPECT_EQ(scale().x, rest.x);
  scene.input().move(0, kCentre);
  frame();
  EXPECT_TRUE(btn->looksPressed());
  scene.input().release(0, kCentre);
  frame();
  EXPECT_FALSE(btn->looksPressed());
  EXPECT_EQ(scale().x, rest.x);
  EXPECT_EQ(scale().y, rest.y);

  // Hidden while held: it comes back at its own size.
  scene.input().press(0, kCentre);
  frame();
  btnObj->SetActive(false);
  btnObj->SetActive(true);
  // No frame has run since the object was hidden, so the switching itself must restore the scale.
  EXPECT_EQ(scale().x, rest.x);
  scene.input().release(0, kCentre);
  frame();

  // A button that cannot be pressed does not look pressed.
  btn->interactable = false;
  scene.input().press(0, kCentre);
  frame();
  EXPECT_FALSE(btn->looksPressed());
  EXPECT_EQ(scale().x, rest.x);
}

TEST_F(HitTest, ButtonPassesItsArgumentToAnOperationThatTakesOne) {
  SceneObject* target = scene.createObject("target");
  // The label starts the probe's log lines. It is set after AddComponent has already run Awake,
  // but logOf picks out only the Say lines.
  target->AddComponent<Probe>()->label = "t";
  auto* btn = box(canvas, "btn", {}, 100, 100)->AddComponent<Button>();
  btn->target = target;
  btn->message = "Say";
  btn->argument = "hello";
  tap(kCentre);
  EXPECT_EQ(logOf({"Say"}), (std::vector<std::string>{"t:Say hello"}));
}

TEST_F(HitTest, PressAndReleaseBetweenFramesStillClicks) {
  SceneObject* target = scene.createObject("target");
  Probe* probe = target->AddComponent<Probe>();
  auto* btn = box(canvas, "btn", {}, 100, 100)->AddComponent<Button>();
  btn->target = target;
  btn->message = "Ping";
  scene.input().press(0, kCentre);
  // Both events wait for the same step, yet the first frame delivers only the down and the second
  // the up, so the count is 0 and then 1.
  scene.input().release(0, kCentre);
  scene.step(1.0f / 60);
  EXPECT_EQ(probe->count, 0);
  scene.step(1.0f / 60);
  EXPECT_EQ(probe->count, 1);
}

TEST_F(HitTest, FindButtonsByTargetClassOperationAndArgument) {
  SceneObject* target = scene.createObject("target");
  target->AddComponent<Probe>();
  auto bind = [&](const char* name, const char* op, const char* arg) {
    auto* b = box(canvas, name, {}, 10, 10)->AddComponent<Button>();
    b->target = target;
    b->message = op;
    b->argument = arg;
    return b;
  };
  Button* ping = bind("ping", "Ping", "");
  Button* sayA = bind("sayA", "Say", "a");
  Button* sayB = bind("sayB", "Say", "b");
  Button* hidden = bind("hidden", "Say", "a");
  // Bound like sayA but inactive, so it must be missing from the lists below.
  hidden->gameObject().SetActive(false);
  EXPECT_EQ(scene.findButtons("Probe", "Ping"), (std::vector<Button*>{ping}));
  EXPECT_EQ(scene.findButtons("Probe", "Say"), (std::vector<Button*>{sayA, sayB}));
  EXPECT_EQ(scene.findButtons("Probe", "Say", "b"), (std::vector<Button*>{sayB}));
  EXPECT_TRUE(scene.findButtons("Button", "Ping").empty());  // the target lacks that class
  EXPECT_EQ(scene.findButtons("", "Ping"), (std::vector<Button*>{ping}));
  // Stacked at the same spot: only the last one is uncovered.
  EXPECT_FALSE(scene.isFrontMostAtCentre(ping->gameObject()));
  // "hidden" comes later in the tree but is inactive, so it covers nothing.
  EXPECT_TRUE(scene.isFrontMostAtCentre(sayB->gameObject()));
}

TEST_F(HitTest, RemovedPressedButtonIsForgotten) {
  SceneObject* btnObj = box(canvas, "btn", {}, 100, 100);
  btnObj->AddComponent<Button>();
  scene.input().press(0, kCentre);
  scene.step(1.0f / 60);
  scene.Destroy(btnObj);
  scene.step(1.0f / 60);
  // The scene has to drop its pointer to the pressed object together with the object.
  EXPECT_EQ(scene.pressedObject(), nullptr);
  scene.input().release(0, kCentre);
  scene.step(1.0f / 60);  // the up must not reach the freed object
}

TEST_F(HitTest, DrawListOrderWorldThenCanvasesByOrderThenTree) {
  auto sprite = [&](SceneObject* parent, const char* name, int order) {
    auto* s = scene.createObject(name, parent)->AddComponent<Sprite>();
    s->sprite = name;
    s->order = order;
  };
  SceneObject* top = scene.createObject("Top");
  top->AddComponent<Canvas>()->order = 1;
  sprite(top, "top", 0);
  sprite(canvas, "ui-late", 3);
  sprite(canvas, "ui-early", 0);
  // Even 100 does not lift a world sprite over a canvas: order counts only among sprites of the
  // same canvas or of the world.
  sprite(world, "world", 100);
  scene.createObject("off", canvas)->SetActive(false);
  sprite(scene.find("Canvas/off"), "hidden", 0);
  DrawList list;
  scene.buildDrawList(list);
  std::vector<std::string> names;
  for (const auto& c : list.commands) names.push_back(c.sprite.sprite);
  EXPECT_EQ(names, (std::vector<std::string>{"world", "ui-early", "ui-late", "top"}));
  // Canvas units: the centre origin, y up, lands at the screen centre, y down.
  const Affine2& m = list.commands[1].sprite.toScreen;
  EXPECT_EQ(m.apply({0, 0}), kCentre);
  // 100 units up is 640 - 100 = 540 on screen, one pixel per unit here.
  EXPECT_EQ(m.apply({0, 100}), (Vec2{360, 540}));
}

}  // namespace
}  // namespace zb::test
