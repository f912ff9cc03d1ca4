// The race places rendered headless: a tier-6 race under way and a PvP match come out as
// full-size pictures with something on them, the track, the riders and the bar.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

#include "app/GameSession.h"
#include "engine/Scene.h"
#include "engine/sdl/Screenshot.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

namespace zb {
namespace {

// Distinct colours of a picture, sampled every fourth pixel, and the share of the commonest.
std::pair<std::size_t, double> Colours(const std::string& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return {0, 1};
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  std::map<Uint32, int> colours;
  const auto* pixels = static_cast<const Uint32*>(shot->pixels);
  for (int y = 0; y < shot->h; y += 4)
    for (int x = 0; x < shot->w; x += 4) ++colours[pixels[y * (shot->pitch / 4) + x]];
  int commonest = 0;
  for (const auto& [colour, count] : colours) commonest = std::max(commonest, count);
  const double share = double(commonest) / ((shot->w / 4) * (shot->h / 4));
  SDL_FreeSurface(shot);
  return {colours.size(), share};
}

class RaceScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("zb-race-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    GameVar = GameVarRecord{};
  }
  void TearDown() override {
    GameVar = GameVarRecord{};
    std::filesystem::remove_all(dir);
  }
  // Starts the game with `setup` applied to the loaded record, runs `enter` on the hub, rides
  // for `seconds` and writes the picture.
  std::string Shoot(const std::string& name, void (*setup)(), const std::string& enter,
                    const std::vector<std::string>& args, double seconds) {
    Options options;
    options.face = Face::Console;
    options.dataDir = dir.string();
    options.seed = 1;
    options.lang = "kor";
    GameSession session(options);
    session.startConsole();
    EXPECT_EQ(session.lastError(), "");
    setup();
    auto* hub = session.scene().FindObjectOfType<UIManager>(true);
    EXPECT_NE(hub, nullptr);
    if (!hub) return "";
    EXPECT_TRUE(session.scene().SendMessage(&hub->gameObject(), enter, args));
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      // a tap every eighth frame keeps the hero riding fast
      if (i % 8 == 0) session.scene().input().press(1, {360, 760});
      if (i % 8 == 1) session.scene().input().release(1, {360, 760});
      session.step(1.0f / 60);
    }
    const std::string png = (dir / (name + ".png")).string();
    std::string error;
    EXPECT_TRUE(sdl::WriteScreenshot(session.scene(), png, &error)) << error;
    session.notifyQuit();
    return png;
  }
  std::filesystem::path dir;
};

TEST_F(RaceScreenshot, ATierSixRaceUnderWay) {
  const std::string png = Shoot(
      "race6",
      [] {
        GameVar.GAME_FIRST_NOTICE = true;
        GameVar.zur_speed_big_total = BigAmount::parseOr("3000000000000000000000000000000000", 0);
      },
      "Enter_Race_Place", {"6"}, 6);
  const auto [colours, share] = Colours(png);
  EXPECT_GT(colours, 200u);
  EXPECT_LT(share, 0.5) << "one colour covers half the frame";
  EXPECT_EQ(GameVar.place, "race");
}

TEST_F(RaceScreenshot, APvpMatchUnderWay) {
  const std::string png = Shoot(
      "pvp",
      [] {
        GameVar.GAME_FIRST_NOTICE = true;
        GameVar.bupum_index = 14;
        GameVar.zur_speed_big_total = 1000;
      },
      "Enter_pvp_Place", {}, 6);
  const auto [colours, share] = Colours(png);
  EXPECT_GT(colours, 200u);
  EXPECT_LT(share, 0.5);
  EXPECT_EQ(GameVar.place, "pvp");
}

}  // namespace
}  // namespace zb
