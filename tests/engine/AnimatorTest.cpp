// Animator clips: poses between keys, transitions by parameter, events, playback speed.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "engine/Sprite.h"

namespace zb::test {
namespace {

// Frames of a tenth of a second let the frame counts below be read as tenths of clip time.
constexpr float kFrame = 0.1f;

// Builds a hero with a looping one-second "idle" clip and a "ride" clip of 0.4 s that stops at its
// end. Idle turns and moves the child "wheel"; ride has no paths, so its keys act on the hero
// himself.
struct Animation : ::testing::Test {
  Scene scene;
  SceneObject* hero = nullptr;
  Animator* anim = nullptr;
  void SetUp() override {
    // The log is shared by all probes and outlives a scene, so entries from an earlier test have
    // to go first.
    Probe::log().clear();
    // Set well above the test's frame length, so that a step of 0.1 s is played in full.
    scene.time().maximumDeltaTime = 1;
    // Built from a file-like description, as the game's prefabs define clips.
    std::string error;
    hero = SceneBuilder(scene).buildObject(nlohmann::json::parse(R"({
      "name": "hero",
      "components": [
        {"type": "Probe", "label": "hero"},
        {"type": "Animator", "defaultClip": "idle",
         "clips": [
           {"name": "idle", "length": 1, "loop": true,
            "keys": [{"t": 0, "path": "wheel", "rot": 0, "pos": [0, 0]},
                     {"t": 1, "path": "wheel", "rot": -360, "pos": [10, 20]}]},
           {"name": "ride", "length": 0.4, "loop": false,
            "keys": [{"t": 0, "sprite": "ride0", "color": "#FFFFFFFF"},
                     {"t": 0.2, "sprite": "ride1", "active": true},
                     {"t": 0.4, "color": "#00000000", "scale": [2, 2]}],
            "events": [{"t": 0, "op": "Say", "arg": "go"}, {"t": 0.3, "op": "Ping"}]}],
         "transitions": [{"param": "ride", "value": true, "clip": "ride"}]}],
      "children": [{"name": "wheel"}, {"name": "body", "components": [{"type": "Sprite"}]}]
    })"), nullptr, "hero.json", &error);
    ASSERT_NE(hero, nullptr) << error;
    // The sprite and color keys of "ride" need a Sprite on the hero. It is added before the wake,
    // so the hero starts with all his components.
    hero->AddComponent<Sprite>();
    scene.wake(*hero);
    anim = hero->GetComponent<Animator>();
  }
  // The first frame after the start shows the clip at 0, so n frames from there reach (n - 1) *
  // 0.1 s.
  void frames(int n) {
    for (int i = 0; i < n; ++i) scene.step(kFrame);
  }
};

TEST_F(Animation, DefaultClipInterpolatesAndLoops) {
  Transform& wheel = hero->child("wheel")->transform();
  frames(1);  // the first pose
  EXPECT_EQ(anim->currentClip(), "idle");
  EXPECT_EQ(wheel.localRotation, 0);
  // Five more frames reach 0.5 s, halfway between the two keys: -360 / 2 = -180 for the rotation
  // and half of (10, 20) for the position.
  frames(5);
  EXPECT_NEAR(wheel.localRotation, -180, 1e-3);
  EXPECT_NEAR(wheel.localPosition.x, 5, 1e-4);
  EXPECT_NEAR(wheel.localPosition.y, 10, 1e-4);
  frames(7);  // 1.2 s: wrapped to 0.2
  EXPECT_NEAR(wheel.localRotation, -72, 1e-2);
}

TEST_F(Animation, ParameterPicksClipAndItsEventsFireOncePerPass) {
  frames(2);
  // The parameter only takes effect at the next frame. That frame starts "ride" at 0, whatever
  // time "idle" had reached, and so fires the event at 0.
  anim->SetBool("ride", true);
  frames(1);
  EXPECT_EQ(anim->currentClip(), "ride");
  EXPECT_EQ(hero->GetComponent<Sprite>()->sprite, "ride0");
  EXPECT_EQ(logOf({"Say", "Ping"}), (std::vector<std::string>{"hero:Say go"}));
  // Two frames reach 0.2 s, where the second key sits. Sprites have nothing between two keys, so
  // the name changes there at once.
  frames(2);
  EXPECT_EQ(hero->GetComponent<Sprite>()->sprite, "ride1");
  frames(5);  // not looping: holds the last pose, fires nothing more
  EXPECT_EQ(logOf({"Say", "Ping"}).size(), 2u);
  EXPECT_EQ(hero->transform().localScale, (Vec2{2, 2}));
  EXPECT_EQ(hero->GetComponent<Sprite>()->color.a, 0);
  // No transition matches any longer, so the animator goes back to the default clip. A clip
  // started with Play behaves differently and stays.
  anim->SetBool("ride", false);
  frames(1);
  EXPECT_EQ(anim->currentClip(), "idle");
}

TEST_F(Animation, NewTransitionsReadTheirOwnParameters) {
  anim->SetBool("ride", false);
  // Set while no transition reads it. The value has to be kept, because the transitions given
  // afterwards pick "ride" by it without another SetBool.
  anim->SetBool("race", true);
  frames(1);
  EXPECT_EQ(anim->currentClip(), "idle");
  ASSERT_TRUE(anim->setTransitions(R"([{"param": "race", "clip": "ride"}])"));
  frames(1);
  EXPECT_EQ(anim->currentClip(), "ride");
}

TEST_F(Animation, SpeedScalesPlaybackAndZeroHolds) {
  Transform& wheel = hero->child("wheel")->transform();
  anim->speed = 0.5f;
  frames(5);  // first pose, then 4 frames at half speed = 0.2 s of clip
  EXPECT_NEAR(wheel.localRotation, -72, 1e-2);
  // Zero speed freezes the clip where it is; it neither starts over nor returns to the first pose.
  anim->speed = 0;
  frames(5);
  EXPECT_NEAR(wheel.localRotation, -72, 1e-2);
}

TEST_F(Animation, PlayForcesClipUntilATransitionPicksAnother) {
  EXPECT_FALSE(anim->Play("nope"));
  ASSERT_TRUE(anim->Play("ride"));
  frames(3);
  EXPECT_EQ(anim->currentClip(), "ride");
  // Both changes fall between two frames, and the transitions are judged at the frame, when the
  // value is false again. The brief true must leave no trace.
  anim->SetBool("ride", true);
  anim->SetBool("ride", false);
  frames(1);
  EXPECT_EQ(anim->currentClip(), "ride");  // nothing matched: still the played clip
  // Playing it again starts it over: its start event fires again.
  Probe::log().clear();
  ASSERT_TRUE(anim->Play("ride"));
  frames(1);
  EXPECT_EQ(logOf({"Say"}), (std::vector<std::string>{"hero:Say go"}));
  EXPECT_EQ(anim->clipTime(), 0);
}

TEST_F(Animation, TracksFollowTheObjectTheirPathNamesNow) {
  // After the first pose the tree changes; five frames later the track must have turned the
  // object "wheel" names then, and left the old one where it was.
  struct Case {
    const char* what;
    // A plain function pointer, so the changes capture nothing and get the scene and the hero as
    // arguments.
    SceneObject* (*change)(Scene&, SceneObject* hero);  // answers the object to turn
    bool oldGone;
  } cases[] = {
      {"renamed away, a new one added", [](Scene& s, SceneObject* hero) {
         hero->child("wheel")->name = "old";
         return s.createObject("wheel", hero);
       }, false},
      {"names swapped, nothing added", [](Scene&, SceneObject* hero) {
         hero->child("wheel")->name = "old";
         // Only names change here, while the number of objects and their parents stay the same, so
         // a lookup kept until the tree grows or shrinks would still turn the old wheel.
         SceneObject* body = hero->child("body");
         body->name = "wheel";
         return body;
       }, false},
      {"removed, a new one added", [](Scene& s, SceneObject* hero) {
         // For a short time two children are called "wheel". The pose is computed from the clip
         // time and not added up, so the new wheel still ends at the right angle if it is picked
         // up a frame late.
         s.Destroy(hero->child("wheel"));  // it goes at the end of the next frame
         return s.createObject("wheel", hero);
       }, true},
      {"moved away, another moved in", [](Scene& s, SceneObject* hero) {
         hero->child("wheel")->setParent(nullptr);
         SceneObject* other = s.createObject("wheel");
         other->setParent(hero);
         return other;
       }, false},
  };
  for (const Case& c : cases) {
    // Each case needs its own hero: without the clear, those of earlier cases would stay in the
    // scene and go on playing.
    scene.clear();
    SetUp();
    frames(1);
    SceneObject* old = hero->child("wheel");
    // A mark that the track would overwrite if it still drove this object.
    old->transform().localRotation = 7;
    SceneObject* now = c.change(scene, hero);
    frames(5);
    EXPECT_NEAR(now->transform().localRotation, -180, 1e-3) << c.what;
    // A destroyed wheel must not be read any more, so the mark is checked only where the old
    // object lives on.
    if (!c.oldGone) {
      EXPECT_EQ(old->transform().localRotation, 7) << c.what;
    }
  }
}

// The clip time runs on while the path names nothing. Eight frames in all reach 0.7 s, and -360 *
// 0.7 = -252, as if the wheel had been there from the start.
TEST_F(Animation, APathThatNamedNothingIsTriedAgain) {
  hero->child("wheel")->name = "spare";
  frames(3);
  hero->child("spare")->name = "wheel";
  frames(5);  // 0.7 s into the loop
  EXPECT_NEAR(hero->child("wheel")->transform().localRotation, -252, 1e-2);
}

// The event handler replaces the clip list while the animator is playing a clip from it. Nothing
// of the old clip may be used after the handler returns.
TEST_F(Animation, AnEventThatReplacesTheClipsIsSafe) {
  struct Swapper : Component {
    const char* className() const override { return "Swapper"; }
    const OpList& ops() const override {
      // The table makes Ping reachable by name, which is how a clip event calls it. It is static,
      // so one list serves every Swapper.
      static const OpList list = OpTable<Swapper>().add("Ping", &Swapper::Ping).list();
      return list;
    }
    void Ping() {
      gameObject().GetComponent<Animator>()->setClips(
          R"([{"name": "ride", "length": 2, "keys": [{"t": 0, "rot": 90}]}])");
    }
  };
  hero->AddComponent<Swapper>();
  anim->SetBool("ride", true);
  // The frames stand at 0, 0.1, 0.2 and 0.3 s, so the swap falls in the fourth and the fifth
  // already plays the new "ride". Its key has no path and turns the hero.
  frames(5);  // the Ping at 0.3 s swaps the clips mid-play
  EXPECT_EQ(anim->currentClip(), "ride");
  frames(1);
  EXPECT_EQ(hero->transform().localRotation, 90);
}

TEST_F(Animation, MalformedClipsAreRefusedWithTheirPlace) {
  struct Case {
    const char* json;
    const char* where;
  } cases[] = {
      {R"({"name": "x"})", "clips"},
      {R"([{"length": 1}])", "clips/0/name"},
      {R"([{"name": "a", "length": 0}])", "clips/0/length"},
      {R"([{"name": "a", "keys": [{"rot": 1}]}])", "clips/0/keys/0/t"},
      {R"([{"name": "a", "keys": [{"t": 0, "pos": [1]}]}])", "clips/0/keys/0/pos"},
      {R"([{"name": "a", "keys": [{"t": 0, "colour": "#FFFFFF"}]}])", "clips/0/keys/0/colour"},
      {R"([{"name": "a", "events": [{"t": 0}]}])", "clips/0/events/0/op"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(anim->setClips(c.json, &error)) << c.json;
    // Searching backwards from position 0 can only match at the start, so this tests a prefix. The
    // colon closes the path, so that a longer path beginning the same way does not pass.
    EXPECT_EQ(error.rfind(std::string(c.where) + ":", 0), 0u) << c.json << " -> " << error;
  }
  // Six frames reach 0.5 s of "idle", so a refused list must have left both the clips and the
  // playback alone.
  frames(6);  // the clips in use are unchanged
  EXPECT_NEAR(hero->child("wheel")->transform().localRotation, -180, 1e-3);
}

}  // namespace
}  // namespace zb::test
