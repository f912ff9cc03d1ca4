/*
 * Keeps a non-owning pointer to the leaderboard in use, at first a stub whose sign-in and score
 * calls report failure before they return.
 */
#include "platform/Leaderboard.h"

namespace zb {

namespace {
StubLeaderboard stub;
Leaderboard* current = &stub;
}  // namespace

void StubLeaderboard::SignIn(std::function<void(bool)> done) {
  if (done) done(false);
}

void StubLeaderboard::ReportScore(const std::string&, long long, std::function<void(bool)> done) {
  if (done) done(false);
}

Leaderboard& leaderboard() { return *current; }

void setLeaderboard(Leaderboard* service) { current = service ? service : &stub; }

}  // namespace zb
