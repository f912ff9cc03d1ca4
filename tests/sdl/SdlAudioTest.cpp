// The mixer back end on SDL's dummy audio device (it plays into nothing, at the real pace), and
// its silence when no device opens.
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/Synth.h"
#include "shell/SoundManager.h"
#include "shell/SoundRecipes.h"

namespace zb::sdl {
namespace {

// Two short sounds and one loop, so the tests need no recipes.
class TinyBank final : public SoundBank {
 public:
  TinyBank() {
    Mix beep;
    beep.add(Tone{.wave = Wave::Square, .freq = 440, .held = 5.0f, .env = {}});
    long_ = beep.finish(0.5f);
    Mix loop(2, 0.25f);
    loop.add(Tone{.wave = Wave::Triangle, .freq = 200, .held = 0.25f, .env = {0, 0, 1, 0}});
    music_ = loop.finish(0.5f);
  }
  const Pcm* renderSound(const std::string& name, float pitch) override {
    ++renders;
    lastPitch = pitch;
    if (name == "long") return &long_;
    if (name == "music") return &music_;
    return nullptr;
  }
  bool isMusic(const std::string& name) const override { return name == "music"; }
  bool isReady(const std::string& name) const override { return name != "music" || musicReady; }
  bool musicReady = true;
  int renders = 0;
  float lastPitch = 0;

 private:
  Pcm long_, music_;
};

class DummyDevice : public testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
  TinyBank bank_;
};

TEST_F(DummyDevice, PlaysStopsAndForgets) {
  SdlAudio audio(bank_);
  ASSERT_TRUE(audio.isOpen());
  const auto voice = audio.play("long", 1, 1, false);
  ASSERT_NE(voice, 0);
  EXPECT_TRUE(audio.isPlaying(voice));
  audio.stop(voice);
  EXPECT_FALSE(audio.isPlaying(voice));
  audio.stop(voice);  // twice is harmless
  EXPECT_EQ(audio.play("unknown", 1, 1, false), 0);
  EXPECT_FALSE(audio.isPlaying(0));
  EXPECT_FALSE(audio.isPlaying(12345));
}

TEST_F(DummyDevice, EveryVoiceIsItsOwn) {
  SdlAudio audio(bank_);
  ASSERT_TRUE(audio.isOpen());
  const auto a = audio.play("long", 1, 1, false);
  const auto b = audio.play("long", 1, 1, false);
  const auto m = audio.play("music", 1, 1, true);
  ASSERT_NE(a, b);
  audio.stop(a);
  EXPECT_TRUE(audio.isPlaying(b));
  EXPECT_TRUE(audio.isPlaying(m));
  // A new voice may reuse a's channel; a stays finished.
  const auto c = audio.play("long", 1, 1, false);
  EXPECT_TRUE(audio.isPlaying(c));
  EXPECT_FALSE(audio.isPlaying(a));
}

TEST_F(DummyDevice, PitchAsksTheBankForTheVariantOnlyWhenItChanges) {
  SdlAudio audio(bank_);
  ASSERT_TRUE(audio.isOpen());
  const auto v = audio.play("long", 1, 1, false);
  const int before = bank_.renders;
  audio.setPitch(v, 1.01f);  // the same twentieth: nothing to do
  EXPECT_EQ(bank_.renders, before);
  audio.setPitch(v, 3);
  EXPECT_EQ(bank_.renders, before + 1);
  EXPECT_FLOAT_EQ(bank_.lastPitch, 3);
  EXPECT_TRUE(audio.isPlaying(v));
}

TEST_F(DummyDevice, PausedVoicesHoldAndNewOnesWaitWithThem) {
  SdlAudio audio(bank_);
  ASSERT_TRUE(audio.isOpen());
  const auto before = audio.play("long", 1, 1, false);
  audio.pauseAll(true);
  const auto during = audio.play("music", 1, 1, true);
  EXPECT_TRUE(audio.isPlaying(before));  // held, not finished: its object must not be removed
  EXPECT_TRUE(audio.isPlaying(during));
  EXPECT_EQ(Mix_Paused(-1), 2);
  audio.pauseAll(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(DummyDevice, MusicStillBeingMadeStartsOnceItIsThereWithoutHoldingUpTheFrame) {
  SdlAudio audio(bank_);
  ASSERT_TRUE(audio.isOpen());
  bank_.musicReady = false;
  const auto music = audio.play("music", 1, 0.5f, true);
  const auto dropped = audio.play("music", 1, 1, true);
  ASSERT_NE(music, 0);
  EXPECT_EQ(bank_.renders, 0);  // nothing waited for the bank
  EXPECT_TRUE(audio.isPlaying(music));  // to its source it plays already
  EXPECT_EQ(audio.playingBytes(music), 0u);
  audio.setVolume(music, 0.25f);
  audio.setPitch(music, 2);
  audio.stop(dropped);
  audio.startReady();  // not there yet
  EXPECT_EQ(bank_.renders, 0);
  EXPECT_EQ(Mix_Playing(-1), 0);

  bank_.musicReady = true;
  audio.startReady();
  EXPECT_EQ(bank_.renders, 1);  // the stopped one never starts
  EXPECT_FLOAT_EQ(bank_.lastPitch, 2);
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(audio.isPlaying(music));
  EXPECT_GT(audio.playingBytes(music), 0u);
  EXPECT_FALSE(audio.isPlaying(dropped));
  audio.stop(music);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(DummyDevice, MoreVoicesThanChannelsAreRefusedNotBroken) {
  SdlAudio audio(bank_);
  ASSERT_TRUE(audio.isOpen());
  int started = 0;
  for (int i = 0; i < 100; ++i) started += audio.play("long", 1, 1, false) != 0;
  EXPECT_GT(started, 0);
  EXPECT_LT(started, 100);
  // Music still finds a channel when effects have taken all theirs.
  const auto music = audio.play("music", 1, 1, true);
  EXPECT_NE(music, 0);
  EXPECT_TRUE(audio.isPlaying(music));
  EXPECT_EQ(audio.play("long", 1, 1, false), 0);
}

TEST_F(DummyDevice, ThePitchWalkPlaysEveryStepWithoutKeepingThemAll) {
  // Quick taps walk a coin's pitch up to 3 and back down, again and again: each step sounds at
  // its own pitch (higher is shorter), and the buffers kept stay few.
  SoundRecipes recipes;
  SdlAudio audio(recipes);
  ASSERT_TRUE(audio.isOpen());
  float pitch = 1;
  bool increase = true;  // also the way the walk went to reach `pitch`
  std::size_t lastBytes = 0;
  int rises = 0, falls = 0;
  for (int play = 0; play < 120; ++play) {
    const auto v = audio.play("coin", pitch, 1, false);
    ASSERT_NE(v, 0) << play;
    const std::size_t bytes = audio.playingBytes(v);
    if (play > 0) {
      if (increase) {
        EXPECT_LT(bytes, lastBytes) << "up to " << pitch;
        ++rises;
      } else {
        EXPECT_GT(bytes, lastBytes) << "down to " << pitch;
        ++falls;
      }
    }
    lastBytes = bytes;
    audio.stop(v);
    EXPECT_LE(audio.keptBuffers(), SdlAudio::kPitchedKept + 1) << play;  // the own pitch as well
    pitch = SoundManager::NextPitch(pitch, increase, 0.1f);
  }
  EXPECT_GT(rises, 20);
  EXPECT_GT(falls, 20);
}

TEST_F(DummyDevice, APlayingVariantIsNeverLetGo) {
  SoundRecipes recipes;
  SdlAudio audio(recipes);
  ASSERT_TRUE(audio.isOpen());
  // The sprint's whirr loops at a pitch of its own while many other variants come and go.
  const auto whirr = audio.play("bycycle", 3, 1, true);
  ASSERT_NE(whirr, 0);
  const std::size_t bytes = audio.playingBytes(whirr);
  for (int step = 21; step < 21 + 3 * static_cast<int>(SdlAudio::kPitchedKept); ++step)
    audio.stop(audio.play("coin", step / 20.0f, 1, false));
  EXPECT_TRUE(audio.isPlaying(whirr));
  EXPECT_EQ(audio.playingBytes(whirr), bytes);
  EXPECT_LE(audio.keptBuffers(), SdlAudio::kPitchedKept + 1);
}

TEST_F(DummyDevice, AStoppedSongsBufferIsLetGoAnEffectsIsKept) {
  SdlAudio audio(bank_);
  ASSERT_TRUE(audio.isOpen());
  const auto song = audio.play("music", 1, 1, true);
  const auto again = audio.play("music", 1, 1, true);  // the same song on a second voice
  const auto beep = audio.play("long", 1, 1, false);
  ASSERT_EQ(audio.keptBuffers(), 2u);
  audio.stop(beep);
  EXPECT_EQ(audio.keptBuffers(), 2u);
  audio.stop(song);
  EXPECT_TRUE(audio.isPlaying(again));
  EXPECT_EQ(audio.keptBuffers(), 2u) << "the other voice still plays it";
  audio.stop(again);
  EXPECT_EQ(audio.keptBuffers(), 1u);
  // Back to the place: made again from the bank.
  const int renders = bank_.renders;
  EXPECT_TRUE(audio.isPlaying(audio.play("music", 1, 1, true)));
  EXPECT_EQ(bank_.renders, renders + 1);
}

TEST(SdlAudio, NoDeviceMeansSilence) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  TinyBank bank;
  std::string error;
  SdlAudio audio(bank, &error);
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(audio.isOpen());
  EXPECT_FALSE(error.empty());
  const auto v = audio.play("long", 1, 1, false);
  EXPECT_EQ(v, 0);
  audio.setPitch(v, 2);
  audio.setVolume(v, 0.5f);
  audio.setMusicVolumeDb(-20);
  audio.pauseAll(true);
  audio.stop(v);
  EXPECT_FALSE(audio.isPlaying(v));
}

TEST(SdlAudio, MusicGainFollowsDecibels) {
  struct Case {
    float db, gain;
  };
  const Case cases[] = {{0, 1},      {-20, 0.1f}, {-6.0206f, 0.5f}, {-40, 0.01f}, {-80, 0},
                        {-200, 0},   {6, 1},      {-INFINITY, 0},   {NAN, 0}};
  for (const Case& c : cases) EXPECT_NEAR(SdlAudio::gainOfDb(c.db), c.gain, 1e-4) << c.db;
  // The slider's rule, 20 log10(value), gives back the slider's value as the gain.
  for (float value : {1.0f, 0.5f, 0.1f, 0.03f}) EXPECT_NEAR(SdlAudio::gainOfDb(20 * std::log10(value)), value, 1e-5);
}

}  // namespace
}  // namespace zb::sdl
