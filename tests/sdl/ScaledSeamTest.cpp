// The yard drawn into windows of other shapes than the design canvas: pictures that meet edge to
// edge (the grass tiles) leave no thin light line between them when scaled.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ShotPixels.h"
#include "app/GameSession.h"
#include "engine/sdl/Screenshot.h"
#include "state/GameVar.h"
#include "support/ConsoleOptions.h"
#include "support/TempDir.h"

namespace zb {
namespace {

TEST(ScaledSeams, TheGrassHasNoLightLineAtAnyWindowSize) {
  const zb::testing::TempDir dir;
  GameVar = GameVarRecord{};
  GameVar.GAME_FIRST_NOTICE = true;
  zb::Options options = zbtest::ConsoleOptions(dir.path());
  GameSession session(options);
  session.startConsole();
  ASSERT_EQ(session.lastError(), "");
  for (int i = 0; i < 30; ++i) session.step(1.0f / 60);
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1000, 700}, std::pair{720, 1280}}) {
    const std::string png = dir.file("yard_" + std::to_string(w) + ".png");
    std::string error;
    ASSERT_TRUE(sdl::WriteScreenshot(session.scene(), png, &error, w, h)) << error;
    SDL_Surface* shot = zbtest::LoadArgb(png);
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    const auto* px = static_cast<const Uint32*>(shot->pixels);
    // The grass band under the lap gauge (canvas rows 995 to 1060), across the whole canvas.
    const float k = std::min(w / 720.0f, h / 1280.0f);
    const int left = static_cast<int>((w - 720 * k) / 2), top = static_cast<int>((h - 1280 * k) / 2);
    auto light = [&](int y) {
      long sum = 0;
      const int x1 = left + static_cast<int>(720 * k);
      for (int x = left; x < x1; ++x) {
        const Uint32 c = px[y * (shot->pitch / 4) + x];
        sum += ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255);
      }
      return sum / (x1 - left);
    };
    for (int y = top + static_cast<int>(995 * k); y < top + static_cast<int>(1060 * k); ++y) {
      const long above = light(y - 1), here = light(y), below = light(y + 1);
      EXPECT_FALSE(here > above + 20 && here > below + 20)
          << w << "x" << h << ": a light line at row " << y << " (" << above << " " << here << " " << below << ")";
    }
    SDL_FreeSurface(shot);
  }
}

}  // namespace
}  // namespace zb
