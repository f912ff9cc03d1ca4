// The real game scene rendered headless: the yard a player sees after the opening talk comes out
// as a full-size picture with something on it, not an empty or one-colour frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "ShotPixels.h"
#include "app/GameSession.h"
#include "engine/sdl/Screenshot.h"
#include "state/GameVar.h"
#include "support/ConsoleOptions.h"
#include "support/TempDir.h"

namespace zb {
namespace {

TEST(YardScreenshot, TheRidingYardRendersFullSizeAndNotBlank) {
  const zb::testing::TempDir dir;
  GameVar = GameVarRecord{};
  GameVar.GAME_FIRST_NOTICE = true;  // past the opening talk: the yard with its HUD

  zb::Options options = zbtest::ConsoleOptions(dir.path());
  {
    GameSession session(options);
    session.startConsole();
    ASSERT_EQ(session.lastError(), "");
    for (int i = 0; i < 90; ++i) session.step(1.0f / 60);

    const std::string png = dir.file("yard.png");
    std::string error;
    ASSERT_TRUE(sdl::WriteScreenshot(session.scene(), png, &error)) << error;

    const zbtest::Picture shot = zbtest::Look(png);
    EXPECT_EQ(shot.width, 720);
    EXPECT_EQ(shot.height, 1280);
    // A blank or cleared frame is one colour; the yard has sky, houses, road, hero and HUD.
    EXPECT_GT(shot.colours, 200u);
    EXPECT_LT(shot.commonest, 0.5) << "one colour covers half the frame";
    session.notifyQuit();
  }
  GameVar = GameVarRecord{};
}

}  // namespace
}  // namespace zb
