// The desktop's leaderboard service: boards kept on this computer, one per identifier, in
// leaderboard.sqlite3 beside the saved game. Each player (the desktop login name) has one row:
// the best score reported and the day it was reached.
//
// Signing in answers half a second later: false while the device is offline, else true, and a
// player once signed in stays so for the run. A report needs a signed-in player and keeps the
// better score. Showing the boards opens the LeaderboardPanel.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/Leaderboard.h"
#include "platform/PrefsStore.h"

class LeaderboardPanel;

class LocalLeaderboard : public zb::Component, public zb::Leaderboard {
 public:
  const char* className() const override { return "LocalLeaderboard"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  struct Row {
    std::string name;
    long long score = 0;
    std::string date;  // YYYY-MM-DD
  };
  // Best first; equal scores by who reached them first.
  std::vector<Row> Rows(const std::string& board);

  bool IsSignedIn() const override;
  void SignIn(std::function<void(bool)> done) override;
  void ReportScore(const std::string& board, long long score, std::function<void(bool)> done) override;
  void ShowLeaderboards() override;

  std::string board_id;         // the board the panel shows
  std::string player;           // who plays on this desktop
  float sign_in_seconds = 0.5f;
  ::LeaderboardPanel* panel = nullptr;

  // Forgets the run's sign-in (a new process starts signed out).
  static void SignOutForTests();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::string Today() const;

  zb::PrefsStore store_;
  struct Pending {
    float wait;
    std::function<void(bool)> done;
  };
  std::vector<Pending> pending_;
};
