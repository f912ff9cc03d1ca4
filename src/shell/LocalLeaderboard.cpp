/*
 * Keeps score boards in a local store and acts as the game's leaderboard service. Awake opens the
 * store and registers the component, SignIn queues an answer that Update delivers when its wait
 * runs out, and ShowLeaderboards hands the sorted Rows to the panel. A board is a
 * newline-separated list of names plus a score and a date entry for each name; Rows finds entries
 * only through that list, so ReportScore must add a new name to it.
 */
#include "shell/LocalLeaderboard.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "BuildSettings.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/NetworkStatus.h"
#include "shell/LeaderboardPanel.h"
#include "shell/StartUp.h"

ZB_REGISTER_COMPONENT(LocalLeaderboard);

namespace {

// Static to the process rather than held by the component, so a sign-in lasts when the scene and
// its component are replaced.
bool& signedInThisRun() {
  static bool signedIn = false;
  return signedIn;
}

// Tries the account entry, then USER, then a fixed name, and skips empty results, so the name is
// never empty.
std::string LoginName() {
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
  if (const char* user = std::getenv("USER"); user && *user) return user;
  return "player";
}

std::string PlayersKey(const std::string& board) { return "board/" + board + "/players"; }
// Board "b" and player "ann" give "board/b/score/ann".
std::string ScoreKey(const std::string& board, const std::string& name) {
  return "board/" + board + "/score/" + name;
}
std::string DateKey(const std::string& board, const std::string& name) {
  return "board/" + board + "/date/" + name;
}

}  // namespace

const zb::FieldList& LocalLeaderboard::fields() const {
  static const zb::FieldList list = zb::FieldTable<LocalLeaderboard>()
                                        .add("board_id", &LocalLeaderboard::board_id)
                                        .add("player", &LocalLeaderboard::player)
                                        .add("sign_in_seconds", &LocalLeaderboard::sign_in_seconds)
                                        .addRef("panel", &LocalLeaderboard::panel)
                                        .list();
  return list;
}

const zb::OpList& LocalLeaderboard::ops() const {
  static const zb::OpList list = zb::OpTable<LocalLeaderboard>()
                                     .add("IsSignedIn", &LocalLeaderboard::IsSignedIn)
                                     .add("ShowLeaderboards", &LocalLeaderboard::ShowLeaderboards)
                                     .list();
  return list;
}

void LocalLeaderboard::SignOutForTests() { signedInThisRun() = false; }

void LocalLeaderboard::Awake() {
  // Values given by the scene win; only empty ones are filled in.
  if (board_id.empty()) board_id = build_settings::kLeaderboardId;
  if (player.empty()) player = LoginName();
  const std::string& dir = zb::startUpEnvironment().dataDir;
  // Without a data folder the boards are kept in memory and no file is opened.
  if (dir.empty())
    store_.openMemory();
  else
    store_.openFile(dir + "/leaderboard.sqlite3");
  if (!panel) panel = gameObject().GetComponentInChildren<LeaderboardPanel>(true);
  zb::setLeaderboard(this);
}

void LocalLeaderboard::OnDestroy() {
  // Clears the registration only if it is still this one; another instance may have registered
  // itself since.
  if (&zb::leaderboard() == this) zb::setLeaderboard(nullptr);
  pending_.clear();  // no answer reaches a removed scene
}

bool LocalLeaderboard::IsSignedIn() const { return signedInThisRun(); }

void LocalLeaderboard::SignIn(std::function<void(bool)> done) {
  pending_.push_back({sign_in_seconds, std::move(done)});
}

void LocalLeaderboard::Update() {
  if (pending_.empty()) return;
  const float dt = scene().time().unscaledDeltaTime;
  // Due answers are moved out before any is called. A callback may call SignIn, which appends to
  // pending_ and would invalidate the iterator of the loop below.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    it->wait -= dt;
    if (it->wait <= 0) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (Pending& p : due) {
    // The network is checked when the answer falls due, not when SignIn was called. A false answer
    // does not undo an earlier sign-in.
    const bool ok = zb::networkReachable();
    if (ok) signedInThisRun() = true;
    if (p.done) p.done(ok);
  }
}

std::string LocalLeaderboard::Today() const {
  // Floor rounds down below zero too, where a plain cast would round towards zero. gmtime_r then
  // applies no time zone, so the date is read straight from the clock's local seconds.
  const std::time_t t = static_cast<std::time_t>(std::floor(scene().clock().localSeconds()));
  std::tm day{};
  gmtime_r(&t, &day);
  char text[40];  // room for any three ints, so nothing can be cut
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
  return text;
}

void LocalLeaderboard::ReportScore(const std::string& board, long long score, std::function<void(bool)> done) {
  if (!IsSignedIn()) {
    if (done) done(false);
    return;
  }
  const std::string key = ScoreKey(board, player);
  std::string players = store_.getString(PlayersKey(board));
  bool known = false;
  std::istringstream names(players);
  for (std::string n; std::getline(names, n);) known = known || n == player;
  bool ok = true;
  const long long best = std::atoll(store_.getString(key, "-1").c_str());
  // With a best of 500, a report of 500 or 480 writes nothing and keeps the old date, yet still
  // answers true; 510 replaces score and date. A player new to the board is written whatever the
  // score.
  if (!known || score > best) {
    // Name, score and date go in as one transaction, so the list and the entries it leads to
    // change together.
    store_.begin();
    if (!known) store_.setString(PlayersKey(board), players + player + "\n");
    store_.setString(key, std::to_string(known ? std::max(best, score) : score));
    store_.setString(DateKey(board, player), Today());
    ok = store_.commit();
  }
  if (done) done(ok);
}

std::vector<LocalLeaderboard::Row> LocalLeaderboard::Rows(const std::string& board) {
  std::vector<Row> rows;
  std::istringstream names(store_.getString(PlayersKey(board)));
  for (std::string n; std::getline(names, n);) {
    if (n.empty()) continue;
    rows.push_back({n, std::atoll(store_.getString(ScoreKey(board, n), "0").c_str()),
                    store_.getString(DateKey(board, n))});
  }
  // Dates are YYYY-MM-DD, so comparing them as text gives the earlier day. Rows equal in score and
  // day keep the order of the name list, which is the order of first reports.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return a.score != b.score ? a.score > b.score : a.date < b.date;
  });
  return rows;
}

void LocalLeaderboard::ShowLeaderboards() {
  if (panel) panel->Show(Rows(board_id), player);
}
