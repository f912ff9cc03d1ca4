// Operations and fields by name across objects, sound sources and emitters through the scene.
#include <gtest/gtest.h>

#include <map>

#include "Probe.h"
#include "engine/AudioSource.h"
#include "engine/Particles.h"
#include "engine/Scene.h"

namespace zb::test {
namespace {

TEST(Messages, SendMessageRunsOnEveryComponentThatHasTheOperation) {
  Scene scene;
  // The log outlives each test, so lines left by an earlier one would otherwise reach the
  // comparison below.
  Probe::log().clear();
  SceneObject* o = scene.createObject("o");
  o->AddComponent<Probe>()->label = "a";
  o->AddComponent<Probe>()->label = "b";
  std::string error;
  ASSERT_TRUE(scene.SendMessage(o, "Say", {"hi"}, nullptr, &error)) << error;
  // Both probes answer, in the order they were added. logOf picks out the Say lines, so hook lines
  // in the log don't matter.
  EXPECT_EQ(logOf({"Say"}), (std::vector<std::string>{"a:Say hi", "b:Say hi"}));

  struct Case {
    const char* what;
    SceneObject* target;
    const char* op;
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {"no target", nullptr, "Ping", {}, "no target"},
      {"unknown operation", o, "Jump", {}, "o has no operation Jump"},
      {"wrong argument count", o, "Say", {}, "Say takes 1 argument(s), got 0"},
  };
  for (const Case& c : cases) {
    // Cleared each round, so a message left by the case before cannot satisfy this one.
    error.clear();
    EXPECT_FALSE(scene.SendMessage(c.target, c.op, c.args, nullptr, &error)) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
  // Ping exists on the probe and takes no argument, so only the inactive state can explain this
  // refusal.
  o->SetActive(false);
  EXPECT_FALSE(scene.SendMessage(o, "Ping", {}, nullptr, &error));
  EXPECT_NE(error.find("inactive"), std::string::npos);
}

TEST(Messages, OperationResultsAndFieldsReadAsText) {
  Scene scene;
  auto* p = scene.createObject("o")->AddComponent<Probe>();
  p->count = 12;
  std::string result;
  ASSERT_TRUE(p->call("Count", {}, &result));
  EXPECT_EQ(result, "12");
  const FieldInfo* f = findField(p->fields(), "speed");
  ASSERT_TRUE(f->set(p, 0, "1.081"));
  // No float equals 1.081 exactly. The getter must therefore give the short text that was set,
  // neither the stored value's full digits nor a padded "1.081000".
  EXPECT_EQ(f->get(p, 0), "1.081");
  EXPECT_FALSE(f->set(p, 0, "fast"));
  EXPECT_EQ(p->speed, 1.081f);  // a bad text leaves the value alone
}

TEST(Messages, ReferenceFieldsReadAndSetByPath) {
  Scene scene;
  SceneObject* hud = scene.createObject("hud");
  SceneObject* coin = scene.createObject("coin", hud);
  SceneObject* holder = scene.createObject("holder", hud);
  auto* p = holder->AddComponent<Probe>();
  auto* other = coin->AddComponent<Probe>();
  const FieldInfo* target = findField(p->fields(), "target");
  const FieldInfo* partner = findField(p->fields(), "partner");
  struct Case {
    const FieldInfo* field;
    const char* text;
    bool ok;
    const char* readBack;
  } cases[] = {
      {target, "/hud/coin", true, "/hud/coin"},
      {target, "../coin", true, "/hud/coin"},
      {target, ".", true, "/hud/holder"},
      {target, "", true, ""},
      {target, "/hud/nothing", false, ""},   // refused: the field keeps its value ("")
      {partner, "/hud/coin", true, "/hud/coin"},
      {partner, "/hud", false, "/hud/coin"},  // hud has no Probe: refused, value kept
  };
  // The cases share one probe and run in order, so a refused set reads back what an earlier row
  // left. The empty path clears target, hence "" after "/hud/nothing"; "/hud/coin" sets partner,
  // hence the same path after "/hud". Relative paths start at holder: "../coin" climbs to hud and
  // goes down to coin.
  for (const Case& c : cases) {
    EXPECT_EQ(c.field->set(p, 0, c.text), c.ok) << c.text;
    EXPECT_EQ(c.field->get(p, 0), c.readBack) << c.text;
  }
  // A component reference is written as an object's path but holds that object's Probe, not the
  // object.
  EXPECT_EQ(p->partner, other);
}

// Remembers what was asked of it.
class FakeAudio : public AudioBackend {
 public:
  // Pitch and volume are cut to three characters, so 0.5 is logged as "0.5" and not "0.500000".
  Voice play(const std::string& sound, float pitch, float volume, bool loop) override {
    calls.push_back("play " + sound + " " + std::to_string(pitch).substr(0, 3) + " " +
                    std::to_string(volume).substr(0, 3) + (loop ? " loop" : ""));
    // Counts up before use: the first voice is 1, and 0 is never handed out.
    playing[++last] = true;
    return last;
  }
  void stop(Voice v) override {
    calls.push_back("stop " + std::to_string(v));
    playing[v] = false;
  }
  // A voice that was never played has no entry and counts as silent.
  bool isPlaying(Voice v) const override {
    auto it = playing.find(v);
    return it != playing.end() && it->second;
  }
  void setPitch(Voice v, float p) override { calls.push_back("pitch " + std::to_string(v) + " " + std::to_string(p).substr(0, 3)); }
  // Left out of the record, so the exact list of calls a test expects doesn't depend on volume
  // updates.
  void setVolume(Voice, float) override {}
  void setMusicVolumeDb(float) override {}
  std::vector<std::string> calls;
  std::map<Voice, bool> playing;
  Voice last = 0;
};

TEST(Messages, AudioSourcePlaysThroughTheScenesBackEndAndStopsWhenHidden) {
  // Declared before the scene, and so destroyed after it, because the scene is given its address.
  FakeAudio audio;
  Scene scene(&audio);
  SceneObject* o = scene.createObject("music");
  // Hidden while the fields are set: playOnAwake then takes effect at SetActive(true), with clip,
  // loop and volume already in place.
  o->SetActive(false);
  auto* src = o->AddComponent<AudioSource>();
  src->clip = "bg_madang";
  src->loop = true;
  src->playOnAwake = true;
  src->volume = 0.5f;
  o->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
  src->SetPitch(1.5f);
  o->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(audio.calls, (std::vector<std::string>{"play bg_madang 1.0 0.5 loop", "pitch 1 1.5", "stop 1"}));
}

TEST(Messages, ParticlesEmitFallAndFade) {
  Scene scene;
  auto* p = scene.createObject("dust")->AddComponent<Particles>();
  p->rate = 10;
  p->lifetime = 0.5f;
  p->gravity = 100;
  p->burst = 3;
  p->Play();
  // The burst is there as soon as Play returns, before any step.
  EXPECT_EQ(p->particles().size(), 3u);
  for (int i = 0; i < 10; ++i) scene.step(0.1f);  // 1 s at 10 per second, each living 0.5 s
  // The burst of 3 has died by now, so the 5 left come from the rate alone: 10 per second times
  // 0.5 s.
  EXPECT_EQ(p->particles().size(), 5u);
  p->Stop();
  // 0.6 s outlasts the youngest particle's 0.5 s, so the set empties only if Stop ended the
  // emission.
  for (int i = 0; i < 6; ++i) scene.step(0.1f);
  EXPECT_TRUE(p->particles().empty());
  EXPECT_FALSE(p->isAlive());
}

TEST(Messages, QuitRequestIsKeptForTheApplication) {
  Scene scene;
  EXPECT_FALSE(scene.quitRequested());
  scene.requestQuit();
  // A whole frame passes in between, to show that stepping doesn't use up the request.
  scene.step(0.1f);
  EXPECT_TRUE(scene.quitRequested());
}

}  // namespace
}  // namespace zb::test
