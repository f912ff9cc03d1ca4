// Envelopes, note patterns, resampling and the pitch rounding rule.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Envelope.h"
#include "engine/audio/NotePattern.h"
#include "engine/audio/PitchStep.h"
#include "engine/audio/Resample.h"

namespace zb {
namespace {

TEST(Envelope, GainAlongANote) {
  // The stages are attack, decay, sustain level and release, in that order, with times in the same
  // unit as t.
  const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
  struct Case {
    float t, held, gain;
  };
  // Halfway through the decay, t = 0.15 gives 0.75, midway from 1 to the 0.5 sustain. With held =
  // 1, t = 1.1 is halfway through the 0.2 release, so 0.5 has fallen to 0.25.
  const Case cases[] = {
      {-0.1f, 1, 0},     {0, 1, 0},        {0.05f, 1, 0.5f}, {0.1f, 1, 1},   {0.15f, 1, 0.75f},
      {0.5f, 1, 0.5f},   {1.1f, 1, 0.25f}, {1.2f, 1, 0},     {5, 1, 0},
      // let go during the attack: the release starts from where it got to, never jumps up
      {0.05f, 0.05f, 0.5f}, {0.15f, 0.05f, 0.25f},
  };
  for (const Case& c : cases) EXPECT_NEAR(e.gain(c.t, c.held), c.gain, 1e-5) << c.t << " held " << c.held;
}

TEST(Envelope, ZeroLengthStagesDoNotDivideByZero) {
  const Envelope e{0, 0, 1, 0};
  EXPECT_FLOAT_EQ(e.gain(0, 1), 1);
  EXPECT_FLOAT_EQ(e.gain(0.5f, 1), 1);
  // Just past the held time a zero release drops straight to silence.
  EXPECT_FLOAT_EQ(e.gain(1.01f, 1), 0);
}

TEST(NotePattern, NoteNames) {
  struct Case {
    const char* name;
    int key;
  };
  // A key is 12 * (octave + 1) plus the semitone above C, so B1 is 24 + 11 = 35. A name needs its
  // octave digit and nothing after it.
  const Case cases[] = {{"C4", 60}, {"A4", 69}, {"F#4", 66}, {"Bb3", 58}, {"c5", 72}, {"B1", 35},
                        {"H4", kRest}, {"C", kRest}, {"C10", kRest}, {"C#", kRest}, {"", kRest}, {"C4x", kRest}};
  for (const Case& c : cases) EXPECT_EQ(noteKey(c.name), c.key) << c.name;
}

TEST(NotePattern, HoldsAndRests) {
  // Each token lasts half a beat and a hold lengthens the note before it, even across a line
  // break: C4 with two holds is 1.5 beats.
  const auto notes = notePattern("  C4 - - . E4\n- G4 ", 0.5f);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[0].key, 60);
  EXPECT_FLOAT_EQ(notes[0].beats, 1.5f);
  EXPECT_EQ(notes[1].key, kRest);
  EXPECT_FLOAT_EQ(notes[1].beats, 0.5f);
  EXPECT_EQ(notes[2].key, 64);
  EXPECT_FLOAT_EQ(notes[2].beats, 1.0f);
  EXPECT_EQ(notes[3].key, 67);
  // A hold with nothing before it is a rest.
  const auto leading = notePattern("- C4", 1);
  ASSERT_EQ(leading.size(), 2u);
  EXPECT_EQ(leading[0].key, kRest);
}

TEST(Resample, LengthFollowsPitch) {
  Pcm ramp;
  ramp.channels = 2;
  for (int i = 0; i < 1000; ++i) {
    ramp.samples.push_back(static_cast<int16_t>(i));
    ramp.samples.push_back(static_cast<int16_t>(-i));
  }
  struct Case {
    float pitch;
    std::size_t frames;
  };
  // A partial frame at the end is dropped: 1000 / 3 gives 333.
  for (const Case& c : {Case{1, 1000}, Case{2, 500}, Case{0.5f, 2000}, Case{3, 333}}) {
    const Pcm out = resample(ramp, c.pitch, false);
    EXPECT_EQ(out.channels, 2);
    EXPECT_EQ(out.frames(), c.frames) << c.pitch;
    EXPECT_EQ(out.samples[0], 0);
    // Channels stay apart.
    EXPECT_EQ(out.samples[2], -out.samples[3]) << c.pitch;
  }
  // Samples are interleaved, so index 2 * 100 is the first channel of frame 100, which at double
  // pitch reads source frame 200.
  EXPECT_EQ(resample(ramp, 2, false).samples[2 * 100], 200);
}

TEST(Resample, NothingFromNothingOrNonsense) {
  Pcm one;
  one.samples = {1, 2, 3};
  EXPECT_TRUE(resample(Pcm{}, 1, false).samples.empty());
  // NAN fails every ordinary comparison, so it needs its own case beside zero and negative pitch.
  for (float p : {0.0f, -1.0f, NAN}) EXPECT_TRUE(resample(one, p, false).samples.empty()) << p;
}

TEST(Resample, LoopReadsAcrossItsSeam) {
  Pcm loop;
  loop.samples = {0, 100, 200, 300};
  // Half speed: the last new frame lies between the last old one and the first.
  const Pcm out = resample(loop, 0.5f, true);
  ASSERT_EQ(out.frames(), 8u);
  // Frame 7 reads source position 3.5, halfway between 300 and the wrapped-around 0.
  EXPECT_EQ(out.samples[7], 150);
}

TEST(PitchStep, Rounding) {
  struct Case {
    float pitch;
    int step;
  };
  // Steps are twentieths of the pitch: 1.024 * 20 = 20.48 rounds to 20, 1.026 * 20 = 20.52 to 21.
  // Finite positive pitches are clamped to steps 5 to 80; zero, negative and non-finite ones give
  // 20, normal pitch.
  const Case cases[] = {{1, 20}, {1.1f, 22}, {2.9f, 58}, {3, 60}, {1.024f, 20}, {1.026f, 21}, {100, 80},
                        {0.01f, 5}, {0, 20}, {-1, 20}, {NAN, 20}, {INFINITY, 20}};
  for (const Case& c : cases) EXPECT_EQ(pitchStep(c.pitch), c.step) << c.pitch;
  EXPECT_FLOAT_EQ(pitchOfStep(22), 1.1f);
}

}  // namespace
}  // namespace zb
