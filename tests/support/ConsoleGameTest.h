// A headless game on a new player's record in a data folder of the test's own, and a console
// over it whose answers the test reads. Every start begins in an empty folder, so a test may
// start a game again without the last one's save coming back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/Console.h"
#include "app/GameSession.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "support/ConsoleOptions.h"
#include "support/TempDir.h"

namespace zbtest {

class ConsoleGameTest : public ::testing::Test {
 protected:
  void TearDown() override { StopGame(); }

  // The console face's options on the test's folder, for a test to change before it starts.
  zb::Options GameOptions() const { return ConsoleOptions(dir_.path()); }

  // `assetDir` empty: the game's own assets.
  void StartGame(const zb::Options& options, const std::string& assetDir = "") {
    StopGame();
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      std::filesystem::remove_all(entry.path());
    GameVar = GameVarRecord{};
    session_ = std::make_unique<zb::GameSession>(options);
    if (!assetDir.empty()) session_->scene().setAssetDir(assetDir);
    session_->startConsole();
    ASSERT_EQ(session_->lastError(), "");
    console_ = std::make_unique<zb::Console>(*session_, out_);
  }
  void StartGame() { StartGame(GameOptions()); }

  // The store lets go of the folder as well.
  void StopGame() {
    console_.reset();
    session_.reset();
    zb::Preferences().openMemory();
  }

  zb::testing::TempDir dir_;
  std::unique_ptr<zb::GameSession> session_;
  std::ostringstream out_;
  std::unique_ptr<zb::Console> console_;
};

}  // namespace zbtest
