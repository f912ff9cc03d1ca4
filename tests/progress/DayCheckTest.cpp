// Attendance in the HUD: the day comes from a server on this machine, never from the device.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "shell/HubFixture.h"
#include "engine/Button.h"
#include "engine/VirtualClock.h"
#include "platform/WebTime.h"
#include "progress/DayCheck.h"

namespace {

using namespace std::chrono_literals;

// Answers with whatever Date the test sets; "hang" holds the answer back until told.
class DateServer {
 public:
  DateServer() {
    server_.Get("/", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      // Waiting gives up the mutex, so SetDate and Hang can get in meanwhile. Without a hang the
      // predicate already holds and the answer goes out at once. The date is read after the wait,
      // so a held answer carries the date current at its release.
      released_.wait_for(lock, 3s, [this] { return !hang_ || stopping_; });
      if (!date_.empty()) res.set_header("Date", date_);
    });
    // Binding comes before the thread starts, so the port is known and url() is usable once the
    // constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only ends a loop that is running: wait for it, or a quick test could never join.
    for (int i = 0; i < 2000 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A handler may still be held back here. Setting stopping_ and notifying wakes it even while
  // hang_ is true; otherwise the join could last until its three seconds run out.
  ~DateServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }
  void SetDate(std::string date) {
    std::lock_guard lock(mutex_);
    date_ = std::move(date);
  }
  void Hang(bool on) {
    {
      std::lock_guard lock(mutex_);
      hang_ = on;
    }
    released_.notify_all();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::string date_;
  bool hang_ = false;
  bool stopping_ = false;
  int port_ = 0;
};

class DayCheckTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    zb::setTimeServiceUrl(server.url());
    Build();
    check = scene.FindObjectOfType<DayCheck>(true);
    ASSERT_NE(check, nullptr);
  }
  void TearDown() override {
    HubTest::TearDown();
    // The address is set through a free function and outlasts the fixture, so it is replaced here;
    // the next test would otherwise inherit the port of a stopped server.
    zb::setTimeServiceUrl("");
  }

  // Opens the popup on the server's current date and waits, frame by frame, for the answer.
  void OpenOn(const std::string& date) {
    server.SetDate(date);
    // An open popup is closed first, so the next call opens it anew and asks again.
    if (Shown(hub->ChulCheck)) Run("x_chulcheck");
    Run("chulcheck");
    AwaitAnswer();
  }
  // Frames let the check notice its answer, and the short real sleep gives the server thread time
  // to send it. The five seconds outlast the server's longest hold of three. A failed ASSERT
  // leaves only this helper, and the calling test runs on.
  void AwaitAnswer() {
    auto until = std::chrono::steady_clock::now() + 5s;
    while (check->INTERNET_LOADING && std::chrono::steady_clock::now() < until) {
      Frames(1);
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_FALSE(check->INTERNET_LOADING);
  }
  // Success here means that the call was carried out, not that a reward was paid: refused claims
  // pass through it too. Callers check GEM, the index or the message for the outcome.
  void Claim(int s) {
    std::string error;
    EXPECT_TRUE(check->call("GetBosang", {std::to_string(s)}, nullptr, &error)) << error;
  }
  std::string Message() { return TextOf(hub->MessageObj); }
  int Marks() {
    int n = 0;
    for (int k = 1; k <= 15; ++k)
      n += Shown(hub->ChulCheck->Find("check_" + std::to_string(k)));
    return n;
  }

  // As a member it is built before SetUp and destroyed after TearDown, so it is listening for as
  // long as the scene exists.
  DateServer server;
  DayCheck* check = nullptr;
};

TEST_F(DayCheckTest, AFirstClaimPaysDayOneAndTheSameDayIsRefused) {
  OpenOn("Thu, 24 Dec 2026 10:00:00 GMT");
  EXPECT_EQ(check->url, server.url());
  EXPECT_EQ(check->datenum, 20261224);
  EXPECT_TRUE(check->AVAIL);
  Claim(1);
  EXPECT_EQ(GameVar.GEM, 100);
  EXPECT_EQ(GameVar.CHECK_BOSANG_GET_INDEX, 1);
  EXPECT_EQ(GameVar.CHECK_BOSANG_GET_DAY, 20261224);
  EXPECT_EQ(Message(), "루비 +100");
  EXPECT_EQ(Marks(), 1);
  EXPECT_FALSE(check->AVAIL);
  Claim(2);
  EXPECT_EQ(Message(), "하루가 지난후에 수령가능합니다");
  // Reopened on the same day: still refused.
  OpenOn("Thu, 24 Dec 2026 23:00:00 GMT");
  Claim(2);
  EXPECT_EQ(GameVar.GEM, 100);
  EXPECT_EQ(Message(), "하루가 지난후에 수령가능합니다");
}

TEST_F(DayCheckTest, OneMinuteEitherSideOfMidnightUtcIsTwoDays) {
  OpenOn("Thu, 24 Dec 2026 23:59:00 GMT");
  Claim(1);
  // Only two minutes later, but the day number goes from 20261224 to 20261225, and that is enough
  // for the second claim.
  OpenOn("Fri, 25 Dec 2026 00:01:00 GMT");
  Claim(2);
  EXPECT_EQ(GameVar.CHECK_BOSANG_GET_INDEX, 2);
  EXPECT_EQ(GameVar.GEM, 200);
  // A zone offset is the same moment: 08:30 in +0900 is still the 25th's 23:30 UTC the day before.
  OpenOn("Sat, 26 Dec 2026 08:30:00 +0900");
  // The 25th was already claimed above, so the index stays at 2.
  Claim(3);
  EXPECT_EQ(GameVar.CHECK_BOSANG_GET_INDEX, 2);
}

TEST_F(DayCheckTest, OnlyTheNextDaysButtonAnswersAndSilently) {
  OpenOn("Thu, 24 Dec 2026 10:00:00 GMT");
  Sounds();
  // Nothing is claimed yet, so only day 1 would pay. The list takes its neighbours, the last day
  // and numbers outside 1 to 15. None of them uses up the day: AVAIL is still true afterwards.
  for (int s : {0, 2, 3, 15, 16, -1}) Claim(s);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(GameVar.GEM, 0);
  EXPECT_TRUE(check->AVAIL);
  // The real button of day 3 is the same silence.
  std::string error;
  auto buttons = scene.findButtons("DayCheck", "GetBosang", "3");
  ASSERT_EQ(buttons.size(), 1u);
  buttons[0]->Click();
  EXPECT_EQ(GameVar.GEM, 0);
}

TEST_F(DayCheckTest, TheRubyTableAndNothingAfterFifteen) {
  struct Case {
    int day;
    int rubies;
  } cases[] = {{1, 100}, {3, 100}, {4, 150}, {7, 200}, {9, 200}, {10, 250},
               {11, 150}, {12, 150}, {13, 200}, {15, 250}, {16, 0}};
  for (const auto& c : cases) {
    // The index counts the days already claimed, so one less than the wanted day makes that day
    // next: index 6 lets day 7 pay its 200.
    GameVar.CHECK_BOSANG_GET_INDEX = c.day - 1;
    // An earlier day than the server's. Without this reset the second row would be refused, as the
    // first has just claimed the 24th.
    GameVar.CHECK_BOSANG_GET_DAY = 20261201;
    GameVar.GEM = 0;
    OpenOn("Thu, 24 Dec 2026 10:00:00 GMT");
    Claim(c.day);
    EXPECT_EQ(GameVar.GEM, c.rubies) << "day " << c.day;
  }
  // The last row starts at 15; claiming day 16 pays 0 and leaves the index there.
  EXPECT_EQ(GameVar.CHECK_BOSANG_GET_INDEX, 15);
  EXPECT_EQ(Marks(), 15);
}

TEST_F(DayCheckTest, TheDeviceClockCountsForNothing) {
  OpenOn("Thu, 24 Dec 2026 10:00:00 GMT");
  Claim(1);
  scene.clock().set(1938340800.0);  // 2031, years ahead
  // Still the 24th by the server, so the claim stays refused although the scene's clock has moved
  // on by years.
  OpenOn("Thu, 24 Dec 2026 18:00:00 GMT");
  EXPECT_FALSE(check->AVAIL);
  Claim(2);
  EXPECT_EQ(GameVar.CHECK_BOSANG_GET_INDEX, 1);
}

TEST_F(DayCheckTest, AnUnreadableDateOpensNothingAndKeepsTheLastDay) {
  OpenOn("Thu, 24 Dec 2026 10:00:00 GMT");
  // A day that no month has, plain text, and an empty string for which the server sets no Date.
  for (const char* bad : {"Fri, 32 Dec 2026 10:00:00 GMT", "garbage", ""}) {
    OpenOn(bad);
    EXPECT_FALSE(check->AVAIL) << bad;
    EXPECT_EQ(check->datenum, 20261224) << bad;
  }
  // Day 1 was never claimed in this test, so the refusal comes from the unreadable date and not
  // from an earlier claim.
  Claim(1);
  EXPECT_EQ(GameVar.GEM, 0);
}

TEST_F(DayCheckTest, WhileAskingEveryPressSaysLoadingAndClosingDropsTheRequest) {
  // Set before the popup opens, so the answer cannot arrive within the three frames below.
  server.Hang(true);
  server.SetDate("Thu, 24 Dec 2026 10:00:00 GMT");
  Run("chulcheck");
  Frames(3);
  EXPECT_TRUE(check->INTERNET_LOADING);
  EXPECT_TRUE(Shown(check->loading_obj));
  EXPECT_EQ(zb::WebTime::inFlight(), 1);
  Claim(1);
  EXPECT_EQ(Message(), "로딩중입니다");
  Run("x_chulcheck");
  EXPECT_EQ(zb::WebTime::inFlight(), 0);
  // The server may answer only now, after the request was dropped; the thirty frames give a late
  // answer its chance to show up wrongly.
  server.Hang(false);
  Frames(30);
  EXPECT_FALSE(check->AVAIL);  // no answer lands in the closed popup
  // Reopened, the check starts over and answers.
  Run("chulcheck");
  EXPECT_TRUE(Shown(check->loading_obj));
  AwaitAnswer();
  EXPECT_TRUE(check->AVAIL);
  EXPECT_FALSE(Shown(check->loading_obj));
}

TEST_F(DayCheckTest, WithoutNetworkThePopupDoesNotOpen) {
  zb::setNetworkReachable(false);
  // The local server is still running, so the reachability flag alone keeps the popup shut.
  Run("chulcheck");
  EXPECT_FALSE(Shown(hub->ChulCheck));
  EXPECT_EQ(Message(), "인터넷 연결을 확인하세요");
}

}  // namespace
