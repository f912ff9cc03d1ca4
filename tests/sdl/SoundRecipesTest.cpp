// The synthesised sounds: every name sounds, sounds differ, pitch really moves the pitch.
#include "shell/SoundRecipes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/audio/Synth.h"

namespace zb {
namespace {

// Renders effects and songs and judges them by measurement: loudness, peak, length, sign changes
// per second and exact sample equality. Most of the SoundRecipes tests share one static instance,
// so a test may meet sounds that an earlier one already had rendered, and none may depend on a
// fresh bank. The Synth tests go a layer lower and mix single tones themselves.
SoundRecipes& bank() {
  static SoundRecipes recipes;  // rendering all of them once is enough for every test
  return recipes;
}

// Sign changes per second of the first channel, ignoring a quiet floor so noise tails do not count.
double crossingsPerSecond(const Pcm& pcm, int threshold = 64) {
  int crossings = 0;
  int last = 0;
  for (std::size_t i = 0; i < pcm.frames(); ++i) {
    const int s = pcm.samples[i * pcm.channels];
    // Quiet samples leave `last` untouched, so 100, 10, -100 counts as one crossing and 100, 10,
    // 100 as none.
    if (std::abs(s) < threshold) continue;
    const int sign = s > 0 ? 1 : -1;
    if (last != 0 && sign != last) ++crossings;
    last = sign;
  }
  // A full wave changes sign twice, so callers wanting hertz halve this; a ratio of two results
  // needs no halving.
  return crossings / pcm.seconds();
}

double rms(const Pcm& pcm) {
  double sum = 0;
  for (int16_t s : pcm.samples) sum += static_cast<double>(s) * s;
  // The check keeps an empty sound from dividing zero by zero.
  return pcm.samples.empty() ? 0 : std::sqrt(sum / pcm.samples.size());
}

std::vector<std::string> allNames() {
  std::vector<std::string> names = SoundRecipes::effectNames();
  for (const auto& m : SoundRecipes::musicNames()) names.push_back(m);
  return names;
}

TEST(SoundRecipes, EverySoundTheGameAsksForIsThereAndAudible) {
  // Every name the sound player, the places and the house ads use.
  const char* used[] = {"ad_jingle", "alam", "auto", "bal", "button", "checkpoint", "cheer", "cho_speed", "coin", "dog",
                        "fail", "fever", "find", "gacha", "gang_up", "gun", "logo_start", "part", "present",
                        "pvp_enter", "screech", "shake", "taza", "tractor_sound", "train", "wear", "bycycle",
                        "bgm_logo", "bgm_madang", "bgm_speed", "bgm_power", "bgm_race", "bgm_pvp"};
  for (const char* name : used) {
    SCOPED_TRACE(name);
    const Pcm* pcm = bank().renderSound(name, 1.0f);
    ASSERT_NE(pcm, nullptr);
    EXPECT_GT(pcm->seconds(), 0.02);
    EXPECT_GT(rms(*pcm), 1000.0) << "too quiet to hear";
    int peak = 0;
    for (int16_t s : pcm->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The limit is 27851.95, so a peak of 27851 still passes.
    EXPECT_LE(peak, 32767 * 0.85) << "no headroom: it would clip in the mix";
  }
  // Only the counts are compared, so a recipe added to either name list must be added to `used` as
  // well.
  EXPECT_EQ(allNames().size(), std::size(used));
}

TEST(SoundRecipes, NoTwoSoundsAreTheSame) {
  std::set<std::vector<int16_t>> seen;
  // The set compares whole sample buffers; on a clash the name printed is the later of the two.
  for (const auto& name : allNames()) EXPECT_TRUE(seen.insert(bank().renderSound(name, 1)->samples).second) << name;
}

TEST(SoundRecipes, MusicLoopsAndIsStereoEffectsAreOneShot) {
  for (const auto& name : SoundRecipes::musicNames()) {
    EXPECT_TRUE(bank().isMusic(name)) << name;
    EXPECT_TRUE(bank().isLoop(name)) << name;
    EXPECT_EQ(bank().renderSound(name, 1)->channels, 2) << name;
    EXPECT_GT(bank().renderSound(name, 1)->seconds(), 8.0) << name << ": too short a loop to be a tune";
  }
  for (const auto& name : SoundRecipes::effectNames()) EXPECT_FALSE(bank().isMusic(name)) << name;
  // Looping is a separate question from being music: this one loops without being a song.
  EXPECT_TRUE(bank().isLoop("bycycle"));
  EXPECT_FALSE(bank().isLoop("coin"));
}

TEST(SoundRecipes, UnknownNamesAreSilent) {
  // Lookup minds upper and lower case, and the bare music prefix is not enough to count as music.
  for (const char* name : {"", "nope", "COIN", "bgm_"}) {
    EXPECT_EQ(bank().renderSound(name, 1), nullptr) << name;
    EXPECT_FALSE(bank().isMusic(name)) << name;
  }
}

TEST(SoundRecipes, PitchRaisesTheToneAndShortensTheSound) {
  struct Case {
    const char* name;
    float pitch;
  };
  const Case cases[] = {{"coin", 2.0f}, {"coin", 1.5f}, {"bal", 3.0f}, {"button", 1.1f}, {"alam", 0.5f},
                        {"bycycle", 3.0f}, {"bgm_madang", 1.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.pitch));
    // `base` is a reference into the bank, so it has to survive the rendering of the variant on
    // the next line.
    const Pcm& base = *bank().renderSound(c.name, 1.0f);
    const Pcm& shifted = *bank().renderSound(c.name, c.pitch);
    EXPECT_NEAR(shifted.seconds(), base.seconds() / c.pitch, 0.001);
    const double ratio = crossingsPerSecond(shifted) / crossingsPerSecond(base);
    // The tolerance grows with the pitch: at 2.0 the ratio may lie between 1.84 and 2.16.
    EXPECT_NEAR(ratio, c.pitch, 0.08 * c.pitch);
  }
}

TEST(SoundRecipes, OnlyTheOwnPitchIsKeptAVariantIsMadeAgainTheSame) {
  const Pcm* own = bank().renderSound("coin", 1.0f);
  // The samples are copied because the variant's own buffer need not outlast the renders that
  // follow.
  const std::vector<int16_t> first = bank().renderSound("coin", 1.3f)->samples;
  for (float p : {1.4f, 1.5f, 1.6f, 2.9f, 2.8f}) bank().renderSound("coin", p);
  EXPECT_EQ(bank().renderSound("coin", 1.0f), own);
  EXPECT_EQ(bank().renderSound("coin", 1.3f)->samples, first);
  // Pitches in the same twentieth are one variant.
  EXPECT_EQ(bank().renderSound("coin", 1.31f)->samples, first);
}

TEST(SoundRecipes, APreparedSoundIsTheOneMadeWhenAskedFor) {
  SoundRecipes early;
  early.prepare({"bgm_madang", "coin", "no such sound"});
  early.prepare({"bgm_madang"});  // asked twice: made once
  // Two separate instances must agree sample for sample, so a recipe may not vary from one
  // rendering to the next.
  EXPECT_EQ(early.renderSound("bgm_madang", 1)->samples, bank().renderSound("bgm_madang", 1)->samples);
  EXPECT_EQ(early.renderSound("coin", 2)->samples, bank().renderSound("coin", 2)->samples);
  EXPECT_EQ(early.renderSound("no such sound", 1), nullptr);
}

TEST(SoundRecipes, NonsensePitchPlaysAtOne) {
  const Pcm* normal = bank().renderSound("gun", 1.0f);
  // Pointers are compared, so the buffer kept for pitch 1 itself must come back. NAN fails every
  // ordered comparison, so a test for `p <= 0` alone would let it through.
  for (float p : {0.0f, -2.0f, NAN, INFINITY}) EXPECT_EQ(bank().renderSound("gun", p), normal) << p;
}

TEST(Synth, ToneSoundsAtItsFrequency) {
  struct Case {
    Wave wave;
    float hz;
  };
  for (const Case& c : {Case{Wave::Sine, 440}, Case{Wave::Square, 220}, Case{Wave::Triangle, 880},
                        Case{Wave::Saw, 330}}) {
    Mix mix;
    mix.add(Tone{.wave = c.wave, .freq = c.hz, .volume = 0.5f, .held = 1.0f, .env = {0, 0, 1, 0}});
    const Pcm pcm = mix.finish(0.8f);
    EXPECT_NEAR(crossingsPerSecond(pcm) / 2, c.hz, c.hz * 0.02) << static_cast<int>(c.wave);
  }
}

TEST(Synth, GlideEndsAtItsTargetFrequency) {
  Mix mix;
  mix.add(Tone{.wave = Wave::Sine, .freq = 400, .glide = 2, .volume = 0.5f, .held = 1.0f, .env = {0, 0, 1, 0}});
  const Pcm pcm = mix.finish(0.8f);
  Pcm head, tail;
  head.samples.assign(pcm.samples.begin(), pcm.samples.begin() + kSampleRate / 10);
  tail.samples.assign(pcm.samples.end() - kSampleRate / 10, pcm.samples.end());
  // The tone climbs from 400 to 800 Hz in one second. The first tenth is centred on 0.05 s, where
  // it has reached about 414 Hz; the last tenth mirrors it at about 773 Hz.
  EXPECT_NEAR(crossingsPerSecond(head) / 2, 400 * std::pow(2.0, 0.05), 30);
  EXPECT_NEAR(crossingsPerSecond(tail) / 2, 800 / std::pow(2.0, 0.05), 40);
}

TEST(Synth, LoopMixWrapsItsTailToTheStart) {
  Mix loop(1, 0.5f);
  // The tone runs from 0.4 to 0.6 s in a 0.5 s loop, so its last 0.1 s lands at the start. The
  // probes below look at 0.05 s, inside that wrapped part, and at 0.25 s, where nothing sounds.
  loop.add(Tone{.wave = Wave::Square, .freq = 100, .volume = 0.5f, .held = 0.2f, .env = {0, 0, 1, 0}}, 0.4f);
  const Pcm pcm = loop.finish(1.0f);
  EXPECT_EQ(pcm.frames(), static_cast<std::size_t>(kSampleRate / 2));
  EXPECT_NE(pcm.samples[kSampleRate / 20], 0) << "the part past the end should sound at the start";
  EXPECT_EQ(pcm.samples[kSampleRate / 4], 0);
}

TEST(Synth, SequenceIsAsLongAsItsLongestTrack) {
  Sequence s;
  s.bpm = 120;
  s.tracks.push_back({Tone{}, {{60, 1}, {62, 1}}});
  // The longest track is nothing but a rest, so rests count towards the length: 3 beats at 120 a
  // minute are 1.5 s.
  s.tracks.push_back({Tone{}, {{kRest, 3}}});
  EXPECT_FLOAT_EQ(s.beats(), 3);
  EXPECT_FLOAT_EQ(s.seconds(), 1.5f);
}

TEST(Synth, SilenceStaysSilent) {
  Mix empty;
  EXPECT_TRUE(empty.finish(0.8f).samples.empty());
  Mix zeroVolume;
  zeroVolume.add(Tone{.volume = 0, .held = 0.1f, .env = {}});
  for (int16_t s : zeroVolume.finish(0.8f).samples) ASSERT_EQ(s, 0);
}

}  // namespace
}  // namespace zb
