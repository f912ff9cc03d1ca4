// The game as a child process (`zurbike console`): killed outright (kill -9) in the middle of
// play it loses at most the last 30 seconds, and it starts on whatever it finds in its data dir.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PrefsStore.h"
#include "support/TempDir.h"

namespace {

// `zurbike console` as a child process with its standard input and output on pipes.
class Console {
 public:
  explicit Console(const std::string& dataDir) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      close(in[0]), close(in[1]), close(out[0]), close(out[1]);
      execl(ZURBIKE_BINARY, ZURBIKE_BINARY, "console", "--data-dir", dataDir.c_str(), "--seed", "1",
            "--lang", "kor", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
  }
  ~Console() {
    if (toChild_ >= 0) close(toChild_);
    if (fromChild_ >= 0) close(fromChild_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool started() const { return pid_ > 0; }

  void send(const std::string& lines) {
    std::size_t done = 0;
    while (done < lines.size()) {
      ssize_t n = write(toChild_, lines.data() + done, lines.size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }
  // Reads answers until one equals `line`; false when the console ends or goes quiet first.
  bool waitFor(const std::string& line, std::vector<std::string>* answers = nullptr) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (;;) {
      std::size_t eol;
      while ((eol = buffer_.find('\n')) != std::string::npos) {
        std::string got = buffer_.substr(0, eol);
        buffer_.erase(0, eol + 1);
        if (got == line) return true;
        if (answers) answers->push_back(got);
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{fromChild_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
      char chunk[4096];
      ssize_t n = read(fromChild_, chunk, sizeof chunk);
      if (n <= 0) return false;
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }
  // kill -9: no quit notification, no save.
  void killHard() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  void signal(int s) { kill(pid_, s); }
  // Closes the input and collects the remaining answers until the console exits.
  std::vector<std::string> finish() {
    close(toChild_);
    toChild_ = -1;
    std::vector<std::string> answers;
    waitFor("\x01never printed", &answers);
    return answers;
  }
  // After finish(): the exit status, or -1 when the console died of a signal (a crash).
  int exitStatus() {
    int status = 0;
    if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int toChild_ = -1, fromChild_ = -1;
  std::string buffer_;
};

TEST(SaveKill, AKilledGameLosesAtMostTheLastThirtySecondsOfPlay) {
  if (!std::filesystem::exists(ZURBIKE_BINARY)) GTEST_SKIP() << "no zurbike binary";
  zb::testing::TempDir data;
  {
    Console game(data.path());
    ASSERT_TRUE(game.started());
    // A rubies count that grows every ten seconds of play: 1 at the start, 10 after 90 s.
    std::ostringstream play;
    for (int k = 1; k <= 10; ++k) play << "set GameVar.GEM " << k << "\nwait 10\n";
    play << "echo played\n";
    game.send(play.str());
    ASSERT_TRUE(game.waitFor("played")) << "the console did not play the script";
    game.killHard();
  }
  Console again(data.path());
  ASSERT_TRUE(again.started());
  again.send("get GameVar.GEM\n");
  std::vector<std::string> answers = again.finish();
  ASSERT_EQ(answers.size(), 1u);
  // Killed at 100 s of play; 30 s earlier the count was 8.
  int gem = std::stoi(answers[0]);
  EXPECT_GE(gem, 8) << "more than 30 s of play were lost";
  EXPECT_LE(gem, 10);
}

// The write of a save runs behind the frame, but a console line that saved is answered only once
// the save is on disk: a kill right after it keeps it, however quick the kill.
TEST(SaveKill, AConsoleSaveFollowedByAKillIsKept) {
  if (!std::filesystem::exists(ZURBIKE_BINARY)) GTEST_SKIP() << "no zurbike binary";
  zb::testing::TempDir data;
  {
    Console game(data.path());
    ASSERT_TRUE(game.started());
    game.send("set GameVar.GEM 64\ncall GameVar.Save\necho saved\n");
    ASSERT_TRUE(game.waitFor("saved"));
    game.killHard();
  }
  Console again(data.path());
  ASSERT_TRUE(again.started());
  again.send("get GameVar.GEM\n");
  EXPECT_EQ(again.finish(), std::vector<std::string>{"64"});
}

// A desktop ending the game (terminal closed, logout, Ctrl-C) gets the quit save, as a player
// quitting does: nothing of the last seconds of play is lost.
TEST(SaveKill, EveryQuitSignalEndsTheGameWithItsSave) {
  if (!std::filesystem::exists(ZURBIKE_BINARY)) GTEST_SKIP() << "no zurbike binary";
  for (int sig : {SIGHUP, SIGTERM, SIGINT}) {
    zb::testing::TempDir data;
    {
      Console game(data.path());
      ASSERT_TRUE(game.started());
      game.send("set GameVar.GEM 77\nframes 2\necho ready\n");
      ASSERT_TRUE(game.waitFor("ready")) << strsignal(sig);
      game.signal(sig);
      game.waitFor("\x01never printed");  // its input stays open: the console ends by itself
      EXPECT_EQ(game.exitStatus(), 0) << strsignal(sig) << ": the game did not quit by itself";
    }
    Console again(data.path());
    ASSERT_TRUE(again.started());
    again.send("get GameVar.GEM\n");
    EXPECT_EQ(again.finish(), std::vector<std::string>{"77"}) << strsignal(sig);
  }
}

// The files beside the save whose names say a store was moved aside.
std::vector<std::string> movedAside(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().find(".damaged") != std::string::npos) out.push_back(e.path().filename());
  return out;
}

// Kills at random moments of a start: two copies racing on a new data dir, or one loading a
// saved game. No kill ever makes a sound store look damaged, and the save survives every one.
TEST(SaveKill, KillsDuringStartsLeaveTheStoreSoundAndTheSaveWhole) {
  if (!std::filesystem::exists(ZURBIKE_BINARY)) GTEST_SKIP() << "no zurbike binary";
  std::mt19937 random(1081);
  std::uniform_int_distribution<int> moment(0, 250);  // ms after the start
  int kills = 0;
  for (int round = 0; round < 12; ++round) {
    zb::testing::TempDir data(zb::testing::TempDir::memoryBacked());
    {
      Console first(data.path()), second(data.path());
      ASSERT_TRUE(first.started() && second.started());
      usleep(static_cast<useconds_t>(moment(random)) * 1000);
      first.killHard();
      usleep(static_cast<useconds_t>(moment(random)) * 100);
      second.killHard();
      kills += 2;
    }
    EXPECT_EQ(movedAside(data.path()), std::vector<std::string>{}) << "racing round " << round;
    Console again(data.path());
    again.send("set GameVar.GEM 55\n");
    again.finish();
    EXPECT_EQ(again.exitStatus(), 0) << "racing round " << round;
  }
  zb::testing::TempDir saved(zb::testing::TempDir::memoryBacked());
  {
    Console game(saved.path());
    game.send("set GameVar.GEM 55\n");
    game.finish();
    ASSERT_EQ(game.exitStatus(), 0);
  }
  for (int round = 0; round < 12; ++round) {
    Console loading(saved.path());
    ASSERT_TRUE(loading.started());
    usleep(static_cast<useconds_t>(moment(random)) * 1000);
    loading.killHard();
    ++kills;
  }
  Console again(saved.path());
  again.send("get GameVar.GEM\n");
  EXPECT_EQ(again.finish(), std::vector<std::string>{"55"});
  EXPECT_EQ(movedAside(saved.path()), std::vector<std::string>{});
  std::cout << kills << " kills during starts\n";
}

// Saved fields of every kind, asked of a console that has just started.
const char kStartQuestions[] =
    "get GameVar.COIN\nget GameVar.GEM\nget GameVar.ZUR_SPEED_LV\nget GameVar.base_speed\n"
    "get GameVar.current_hp\nget GameVar.TUTO\nget GameVar.lan\nget GameVar.bupum_level[0]\n"
    "get GameVar.speed_record[0]\nget GameVar.limit_force_unlock[0]\n";

std::vector<std::string> answersAtStart(const std::string& dataDir, int* status) {
  Console game(dataDir);
  if (!game.started()) return {};
  game.send(kStartQuestions);
  std::vector<std::string> answers = game.finish();
  *status = game.exitStatus();
  return answers;
}

// A database the game cannot read is moved aside, kept as it was, and the game starts as on a
// new device: the same answers as with an empty data dir, no crash, a clean exit.
TEST(SaveStart, AnUnreadableDatabaseStartsTheGameAsOnANewDevice) {
  if (!std::filesystem::exists(ZURBIKE_BINARY)) GTEST_SKIP() << "no zurbike binary";
  namespace fs = std::filesystem;
  zb::testing::TempDir fresh;
  int status = -2;
  const std::vector<std::string> newDevice = answersAtStart(fresh.path(), &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(newDevice.size(), 10u);

  auto randomBytes = [](std::size_t n) {
    std::mt19937 gen(1081);
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(gen() & 0xff);
    return out;
  };
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
  };
  const Case cases[] = {
      {"random bytes",
       [&](const std::string& p) { zb::testing::writeFile(p, randomBytes(40000)); }},
      {"a database cut short",
       [](const std::string& p) {
         zb::PrefsStore store;
         ASSERT_TRUE(store.openFile(p));
         store.begin();
         for (int i = 0; i < 400; ++i)
           store.setString("COIN" + std::to_string(i), "12345678901234567890");
         ASSERT_TRUE(store.commit());
         store.openMemory();  // closing writes everything into the main file
         fs::resize_file(p, fs::file_size(p) * 2 / 3);
       }},
  };
  for (const Case& c : cases) {
    zb::testing::TempDir data;
    const std::string path = data.file("prefs.sqlite3");
    c.make(path);
    const std::string damaged = zb::testing::readFile(path);
    status = -2;
    EXPECT_EQ(answersAtStart(data.path(), &status), newDevice) << c.name;
    EXPECT_EQ(status, 0) << c.name;
    EXPECT_TRUE(zb::testing::readFile(path + ".damaged-1") == damaged)
        << c.name << ": the damaged database is kept as it was";
    // The fresh database the game started is sound: the next start moves nothing.
    status = -2;
    answersAtStart(data.path(), &status);
    EXPECT_EQ(status, 0) << c.name;
    EXPECT_FALSE(fs::exists(path + ".damaged-2")) << c.name;
  }
}

}  // namespace
