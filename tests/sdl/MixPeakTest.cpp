// The mix as it leaves the game, written by SDL's disk audio driver: the loudest effects stacked on
// the music stay below full scale, and the limiter keeps quiet sounds at their own level.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/MixLimiter.h"
#include "engine/sdl/SdlAudio.h"
#include "shell/SoundRecipes.h"
#include "support/TempDir.h"

namespace zb::sdl {
namespace {

TEST(MixLimiter, PassesQuietSamplesAndBendsLoudOnesUnderFullScale) {
  const float h = MixLimiter::kHeadroom;
  struct Case {
    float in;   // the mix at headroom
    float out;  // -1: just below the ceiling
  } cases[] = {
      {0, 0},
      {0.25f * h, 0.25f},
      {-0.6f * h, -0.6f},
      {MixLimiter::kKnee * h, MixLimiter::kKnee},
      {1.0f, -1},  // twice full scale before the headroom
      {-1.0f, -1},
  };
  for (const Case& c : cases) {
    const float got = MixLimiter::shape(c.in);
    if (c.out == -1) {
      EXPECT_LT(std::fabs(got), MixLimiter::kCeiling) << c.in;
      EXPECT_GT(std::fabs(got), 0.9f) << c.in;
      EXPECT_EQ(got < 0, c.in < 0) << c.in;
    } else {
      EXPECT_NEAR(got, c.out, 1e-6f) << c.in;
    }
  }
  // Louder in never means quieter out.
  float last = 0;
  for (float x = 0; x <= 1; x += 0.001f) {
    EXPECT_GE(MixLimiter::shape(x), last) << x;
    last = MixLimiter::shape(x);
  }
}

// The bytes the disk driver wrote, as 16-bit samples.
std::vector<int16_t> samplesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> out(bytes.size() / 2);
  std::memcpy(out.data(), bytes.data(), out.size() * 2);
  return out;
}

TEST(MixPeak, ABusyMinuteStaysBelowFullScale) {
  const zb::testing::TempDir dir;
  const std::filesystem::path file = dir.file("mix.raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);  // as fast as the mixer goes, not at the real pace
  SoundRecipes bank;
  {
    SdlAudio audio(bank);
    ASSERT_TRUE(audio.isOpen());
    // The music and the loudest moments of a fever lap, each held on so they all overlap.
    audio.play("bgm_madang", 1, 1, true);
    for (const char* effect : {"fever", "coin", "bal", "cheer", "gun", "wear", "checkpoint"})
      audio.play(effect, 1, 1, true);
    // A minute of output at 44100 frames of two 16-bit channels; bounded in case the driver stalls.
    const std::uintmax_t minute = 44100ull * 2 * 2 * 60;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::error_code ec;
    while (std::filesystem::file_size(file, ec) < minute && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");
  const std::vector<int16_t> mix = samplesOf(file);
  ASSERT_GE(mix.size(), 44100u * 2 * 60);
  int peak = 0;
  long atFullScale = 0;
  for (int16_t s : mix) {
    peak = std::max(peak, std::abs(static_cast<int>(s)));
    atFullScale += s == 32767 || s == -32768;
  }
  EXPECT_EQ(atFullScale, 0);
  EXPECT_LT(peak, 32767);
  EXPECT_GT(peak, 16384) << "the mix is still loud";
}

}  // namespace
}  // namespace zb::sdl
