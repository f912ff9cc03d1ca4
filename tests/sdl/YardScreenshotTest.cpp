// The real game scene rendered headless: the yard a player sees after the opening talk comes out
// as a full-size picture with something on it, not an empty or one-colour frame.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

#include "app/GameSession.h"
#include "engine/sdl/Screenshot.h"
#include "state/GameVar.h"

namespace zb {
namespace {

TEST(YardScreenshot, TheRidingYardRendersFullSizeAndNotBlank) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("zb-yard-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  GameVar = GameVarRecord{};
  GameVar.GAME_FIRST_NOTICE = true;  // past the opening talk: the yard with its HUD

  Options options;
  options.face = Face::Console;
  options.dataDir = dir.string();
  options.seed = 1;
  options.lang = "kor";
  {
    GameSession session(options);
    session.startConsole();
    ASSERT_EQ(session.lastError(), "");
    for (int i = 0; i < 90; ++i) session.step(1.0f / 60);

    const std::string png = (dir / "yard.png").string();
    std::string error;
    ASSERT_TRUE(sdl::WriteScreenshot(session.scene(), png, &error)) << error;

    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);

    // A blank or cleared frame is one colour; the yard has sky, houses, road, hero and HUD.
    std::map<Uint32, int> colours;
    const auto* pixels = static_cast<const Uint32*>(shot->pixels);
    for (int y = 0; y < shot->h; y += 4)
      for (int x = 0; x < shot->w; x += 4) ++colours[pixels[y * (shot->pitch / 4) + x]];
    int commonest = 0;
    for (const auto& [colour, count] : colours) commonest = std::max(commonest, count);
    const int samples = (shot->w / 4) * (shot->h / 4);
    EXPECT_GT(colours.size(), 200u);
    EXPECT_LT(commonest, samples / 2) << "one colour covers half the frame";
    SDL_FreeSurface(shot);
    session.notifyQuit();
  }
  GameVar = GameVarRecord{};
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zb
