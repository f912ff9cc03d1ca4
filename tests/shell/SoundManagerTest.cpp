// The sound player: named sounds, the pitch walk, self-removing sound objects, the off switch.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"

namespace {

// Remembers what was played; voices keep "playing" until told otherwise.
class RecordingAudio final : public zb::AudioBackend {
 public:
  struct Play {
    std::string name;
    float pitch;
    bool loop;
  };
  std::vector<Play> plays;
  std::set<Voice> playing;
  // The voice is the 1-based position in plays: the first sound gets 1, and as the list never
  // shrinks no number is used twice.
  Voice play(const std::string& sound, float pitch, float, bool loop) override {
    plays.push_back({sound, pitch, loop});
    Voice v = static_cast<Voice>(plays.size());
    playing.insert(v);
    return v;
  }
  void stop(Voice v) override { playing.erase(v); }
  bool isPlaying(Voice v) const override { return playing.count(v) > 0; }
  void setPitch(Voice, float) override {}
  void setVolume(Voice, float) override {}
  void setMusicVolumeDb(float) override {}
};

// Gives each test its own recorder and scene and a reset GameVar. The player is not made here but
// by the first call to player(), so a test can also check that none was made.
struct SoundScene {
  RecordingAudio audio;
  zb::Scene scene{&audio};
  SoundScene() {
    GameVar = GameVarRecord{};
    // Has to be set before player() is called, as the player is built from a prefab among the
    // assets.
    scene.setAssetDir(ZURBIKE_ASSET_DIR);
  }
  ~SoundScene() { scene.clear(); }
  SoundManager* player() { return SoundManager::GetInstance(scene); }
  void run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 100 + 0.5); i < n; ++i) scene.step(0.01f);
  }
  // Counts every object in the scene, the player included, so tests compare against a count taken
  // earlier.
  int objects() {
    int n = 0;
    scene.forEachObject([&](zb::SceneObject&) { ++n; });
    return n;
  }
};

TEST(PitchWalkTest, StepsAndTurnsAtTheEnds) {
  // A step that would pass 3 or 1 turns round and is taken from that end, not from the current
  // pitch: 2.95 up would be 3.05, so the result is 3 - 0.1 = 2.9. Landing exactly on an end does
  // not turn yet: 2.9 goes to 3.0 and still counts as rising.
  struct Case {
    float pitch;
    bool increase;
    float next;
    bool nextIncrease;
  } cases[] = {
      {1.5f, true, 1.6f, true},    {1.5f, false, 1.4f, false}, {2.95f, true, 2.9f, false},
      {1.05f, false, 1.1f, true},  {2.9f, true, 3.0f, true},   {1.1f, false, 1.0f, false},
  };
  for (const Case& c : cases) {
    // NextPitch changes the direction through its argument, so it gets a copy and the table stays
    // as written.
    bool inc = c.increase;
    EXPECT_FLOAT_EQ(SoundManager::NextPitch(c.pitch, inc, 0.1f), c.next) << c.pitch;
    EXPECT_EQ(inc, c.nextIncrease) << c.pitch;
  }
}

TEST(SoundManagerTest, OnePlayerPerSceneMadeFromItsPrefab) {
  SoundScene s;
  SoundManager* a = s.player();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(s.player(), a);
  EXPECT_EQ(a->gameObject().name.rfind("SoundManager", 0), 0u);
}

TEST(SoundManagerTest, APitchSoundClimbsWhenRepeatedAndDropsRequestsThatComeTooSoon) {
  SoundScene s;
  SoundManager* p = s.player();
  ASSERT_NE(p->PlaySound("coin", false), nullptr);
  s.run(0.03);
  EXPECT_EQ(p->PlaySound("coin", false), nullptr);  // 0.03 s later: nothing, not even an object
  s.run(0.03);
  // The requests come at 0, 0.03 and 0.06 s. The gap is counted from the last sound that played;
  // if the dropped request had restarted it, this one would be only 0.03 s late and be dropped
  // too.
  ASSERT_NE(p->PlaySound("coin", false), nullptr);
  s.run(0.06);
  ASSERT_NE(p->PlaySound("coin", false), nullptr);
  ASSERT_EQ(s.audio.plays.size(), 3u);
  EXPECT_FLOAT_EQ(s.audio.plays[0].pitch, 1);
  // The dropped request leaves the pitch alone as well: the second sound heard is at 1.1, not 1.2.
  EXPECT_FLOAT_EQ(s.audio.plays[1].pitch, 1.1f);
  EXPECT_FLOAT_EQ(s.audio.plays[2].pitch, 1.2f);
}

TEST(SoundManagerTest, TheWalkTurnsAtThreeAndAtOne) {
  SoundScene s;
  SoundManager* p = s.player();
  // Planting the entry puts the walk next to its end without some twenty plays first. No time
  // passes between the two plays, so replacing the whole entry is also what lets the second one
  // through.
  p->useInfoContainer["bal"] = PitchSoundInfo{-1, 2.95f, true};
  p->PlaySound("bal", false);
  EXPECT_FLOAT_EQ(s.audio.plays.back().pitch, 2.9f);
  EXPECT_FALSE(p->useInfoContainer["bal"].increase);
  p->useInfoContainer["bal"] = PitchSoundInfo{-1, 1.05f, false};
  p->PlaySound("bal", false);
  EXPECT_FLOAT_EQ(s.audio.plays.back().pitch, 1.1f);
  EXPECT_TRUE(p->useInfoContainer["bal"].increase);
}

TEST(SoundManagerTest, NormalSoundsPlayAsTheyAreEveryTime) {
  SoundScene s;
  SoundManager* p = s.player();
  EXPECT_NE(p->PlaySound("button", false), nullptr);
  // The repeat comes in the same frame, so neither the minimum gap nor the pitch walk applies to
  // this sound.
  EXPECT_NE(p->PlaySound("button", false), nullptr);
  ASSERT_EQ(s.audio.plays.size(), 2u);
  EXPECT_EQ(s.audio.plays[1].name, "button");
  EXPECT_FLOAT_EQ(s.audio.plays[1].pitch, 1);
}

TEST(SoundManagerTest, UnknownOrEmptyNamesPlayNothing) {
  SoundScene s;
  SoundManager* p = s.player();
  // Counted once the player exists, so that any difference would come from the refused requests.
  const int before = s.objects();
  EXPECT_EQ(p->PlaySound("no_such_sound", false), nullptr);
  EXPECT_EQ(p->PlaySound("", false), nullptr);
  EXPECT_EQ(s.objects(), before);
  EXPECT_TRUE(s.audio.plays.empty());
}

TEST(SoundManagerTest, WithEffectSoundOffNothingIsEverMade) {
  SoundScene s;
  // Must follow the SoundScene, whose constructor resets GameVar. The static Play() is used
  // because player() would create the very object that must not appear.
  GameVar.EFFECT_SOUND = false;
  EXPECT_EQ(SoundManager::Play(s.scene, "coin"), nullptr);
  EXPECT_EQ(SoundManager::Play(s.scene, "button"), nullptr);
  EXPECT_EQ(s.objects(), 0);  // not even the player
  EXPECT_TRUE(s.audio.plays.empty());
}

TEST(SoundManagerTest, SoundObjectsRemoveThemselvesWhenDoneButLoopsStay) {
  SoundScene s;
  SoundManager* p = s.player();
  zb::SceneObject* once = p->PlaySound("button", false);
  zb::SceneObject* loop = p->PlaySound("wear", true);
  ASSERT_NE(once, nullptr);
  ASSERT_NE(loop, nullptr);
  const int withBoth = s.objects();
  // Well over a second passes with the voices still sounding, so removal has to follow the
  // backend's answer and not the clock.
  s.run(1.2);
  EXPECT_EQ(s.objects(), withBoth);  // still sounding: kept
  // This ends the looping voice too, so it is the loop flag and not a sounding voice that keeps
  // the second object. The 0.6 s after it leave time for the next check.
  s.audio.playing.clear();           // every sound has finished
  s.run(0.6);
  EXPECT_EQ(s.objects(), withBoth - 1);
  EXPECT_EQ(s.audio.plays[1].name, "wear");
  EXPECT_TRUE(s.audio.plays[1].loop);
}

TEST(SoundManagerTest, ThePitchIntervalCountsGameTimeSoAPauseHoldsIt) {
  SoundScene s;
  SoundManager* p = s.player();
  p->PlaySound("coin", false);
  s.scene.time().timeScale = 0;
  // A hundred steps pass without game time moving on, so the coin is still too soon. With the
  // scale back at 1, 0.06 s is enough.
  s.run(1);
  EXPECT_EQ(p->PlaySound("coin", false), nullptr);
  s.scene.time().timeScale = 1;
  s.run(0.06);
  EXPECT_NE(p->PlaySound("coin", false), nullptr);
}

}  // namespace
