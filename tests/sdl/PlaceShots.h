// Headless pictures of the game in its challenge places: a console session of the real game
// scene, a setup of the record, an entry and a ride of taps, then the frame written as a PNG,
// with what a blank or broken frame would give away (its size, how many colours, how much of it
// one colour covers).
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ShotPixels.h"
#include "app/GameSession.h"
#include "engine/Scene.h"
#include "engine/sdl/Screenshot.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "support/ConsoleOptions.h"
#include "support/TempDir.h"

namespace zbtest {

class PlaceShots : public ::testing::Test {
 protected:
  void SetUp() override { GameVar = GameVarRecord{}; }
  void TearDown() override { GameVar = GameVarRecord{}; }
  // `seconds` of riding: a tap every eighth frame keeps the hero fast.
  static void Ride(zb::GameSession& session, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (i % 8 == 0) session.scene().input().press(1, {360, 760});
      if (i % 8 == 1) session.scene().input().release(1, {360, 760});
      session.step(1.0f / 60);
    }
  }
  // Starts the game with `setup` applied to the loaded record, lets `play` drive it and writes
  // the picture.
  std::string Shoot(const std::string& name, const std::function<void()>& setup,
                    const std::function<void(zb::GameSession&, UIManager&)>& play) {
    zb::Options options = zbtest::ConsoleOptions(dir.path());
    zb::GameSession session(options);
    session.startConsole();
    EXPECT_EQ(session.lastError(), "");
    GameVar.GAME_FIRST_NOTICE = true;
    GameVar.REMOVE_ADS = true;
    setup();
    auto* hub = session.scene().FindObjectOfType<UIManager>(true);
    EXPECT_NE(hub, nullptr);
    if (!hub) return "";
    play(session, *hub);
    const std::string png = dir.file(name + ".png");
    std::string error;
    EXPECT_TRUE(zb::sdl::WriteScreenshot(session.scene(), png, &error)) << error;
    session.notifyQuit();
    return png;
  }
  // Enters with the hub's operation `enter` (and its argument) and rides for `seconds`.
  static std::function<void(zb::GameSession&, UIManager&)> EnterAndRide(
      std::string enter, std::vector<std::string> args, double seconds) {
    return [=](zb::GameSession& session, UIManager& hub) {
      EXPECT_TRUE(session.scene().SendMessage(&hub.gameObject(), enter, args));
      Ride(session, seconds);
    };
  }
  zb::testing::TempDir dir;
};

}  // namespace zbtest
