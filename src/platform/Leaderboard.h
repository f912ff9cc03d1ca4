// The leaderboard service as the game sees it: signing in, reporting a score, showing the
// boards. Callbacks arrive on the game thread. Without a real service the stub stands in: no one
// is ever signed in and signing in fails, as on a device that is offline.
#pragma once

#include <functional>
#include <string>

namespace zb {

class Leaderboard {
 public:
  virtual ~Leaderboard() = default;
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(std::function<void(bool success)> done) = 0;
  virtual void ReportScore(const std::string& board, long long score,
                           std::function<void(bool success)> done) = 0;
  virtual void ShowLeaderboards() = 0;
};

class StubLeaderboard final : public Leaderboard {
 public:
  bool IsSignedIn() const override { return false; }
  void SignIn(std::function<void(bool)> done) override;
  void ReportScore(const std::string&, long long, std::function<void(bool)> done) override;
  void ShowLeaderboards() override {}
};

// The service the game uses; the stub until another is installed (nullptr puts it back).
Leaderboard& leaderboard();
void setLeaderboard(Leaderboard* service);

}  // namespace zb
