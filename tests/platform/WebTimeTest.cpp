// The day check's request against servers on this machine: how each kind of answer ends.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/WebTime.h"

namespace {

using zb::WebTime;
using namespace std::chrono_literals;

constexpr const char* kGoodDate = "Thu, 24 Dec 2026 10:00:00 GMT";

// A server on 127.0.0.1 at a free port with a few pages.
struct LocalServer {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  LocalServer() {
    server.Get("/good", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", kGoodDate);
      res.set_content("ok", "text/plain");
    });
    server.Get("/lower", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("dAtE", kGoodDate);
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(300ms);
      res.set_header("Date", kGoodDate);
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response&) {});
    server.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", "yesterday-ish");
    });
    server.Get("/doubled", [](const httplib::Request&, httplib::Response& res) {
      res.headers.emplace("Date", kGoodDate);
      res.headers.emplace("Date", "Fri, 25 Dec 2026 10:00:00 GMT");
    });
    server.Get("/error", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_header("Date", kGoodDate);
    });
    server.Get("/large", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", kGoodDate);
      res.set_content(std::string(8 << 20, 'x'), "application/octet-stream");
    });
    server.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/good");
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    // stop() only ends a loop that is running: wait for it, or a quick test could never join.
    for (int i = 0; i < 2000 && !server.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    server.stop();
    thread.join();
  }
  std::string url(const char* path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }
};

// A socket that takes connections into its backlog and never reads or answers.
struct SilentServer {
  int fd = -1;
  int port = 0;
  SilentServer() {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd, 8);
    socklen_t n = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    port = ntohs(a.sin_port);
  }
  ~SilentServer() { close(fd); }
};

// A loopback port nothing listens on.
int closedPort() {
  SilentServer s;
  return s.port;  // closed again when s goes
}

// Polls as the frame loop would, up to a bound; the number of polls it took.
// The bound only stops a hung answer; a loaded machine may take seconds to serve one.
int runUntilEnded(WebTime& w, std::chrono::milliseconds bound = 30000ms) {
  auto until = std::chrono::steady_clock::now() + bound;
  int polls = 0;
  while (w.Poll() == WebTime::State::Running && std::chrono::steady_clock::now() < until) {
    ++polls;
    std::this_thread::sleep_for(2ms);
  }
  return polls;
}

struct WebTimeTest : ::testing::Test {
  LocalServer server;
};

TEST_F(WebTimeTest, HowEachAnswerEnds) {
  struct Case {
    const char* path;
    WebTime::State state;
    int date;  // 0: no readable date
    long status;
  } cases[] = {
      {"/good", WebTime::State::Done, 20261224, 200},
      {"/lower", WebTime::State::Done, 20261224, 200},
      {"/slow", WebTime::State::Done, 20261224, 200},
      {"/missing", WebTime::State::Done, 0, 200},
      {"/garbage", WebTime::State::Done, 0, 200},
      {"/doubled", WebTime::State::Done, 0, 200},
      {"/error", WebTime::State::Done, 20261224, 500},
      {"/large", WebTime::State::Done, 20261224, 200},
      // Not followed: the redirect's own answer carries no date.
      {"/redirect", WebTime::State::Done, 0, 302},
  };
  for (const auto& c : cases) {
    WebTime w;
    ASSERT_TRUE(w.Start(server.url(c.path))) << c.path;
    EXPECT_EQ(WebTime::inFlight(), 1);
    runUntilEnded(w);
    EXPECT_EQ(w.state(), c.state) << c.path << ": " << w.error();
    EXPECT_EQ(w.dateNumber().value_or(0), c.date) << c.path;
    EXPECT_EQ(w.status(), c.status) << c.path;
    EXPECT_EQ(WebTime::inFlight(), 0) << c.path;
  }
}

TEST_F(WebTimeTest, ASlowAnswerKeepsRunningOverManyFrames) {
  WebTime w;
  w.Start(server.url("/slow"));
  EXPECT_GT(runUntilEnded(w), 10);
  EXPECT_EQ(w.state(), WebTime::State::Done);
}

TEST(WebTimeFailures, RefusedAndUnknownSchemesFail) {
  for (std::string url : {"http://127.0.0.1:" + std::to_string(closedPort()) + "/",
                          std::string("file:///etc/hostname"), std::string("not a url")}) {
    WebTime w;
    w.Start(url);
    runUntilEnded(w);
    EXPECT_EQ(w.state(), WebTime::State::Failed) << url;
    EXPECT_FALSE(w.error().empty()) << url;
    EXPECT_FALSE(w.dateNumber().has_value());
  }
}

TEST(WebTimeFailures, AServerThatNeverAnswersRunsOutOfTime) {
  SilentServer silent;
  WebTime w;
  auto started = std::chrono::steady_clock::now();
  w.Start("http://127.0.0.1:" + std::to_string(silent.port) + "/", {500, 400});
  int polls = runUntilEnded(w);
  EXPECT_EQ(w.state(), WebTime::State::Failed);
  EXPECT_GT(polls, 10);  // the frames went on meanwhile
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
}

TEST(WebTimeFailures, DroppingARequestDoesNotWaitForTheServer) {
  SilentServer silent;
  auto started = std::chrono::steady_clock::now();
  {
    WebTime w;
    w.Start("http://127.0.0.1:" + std::to_string(silent.port) + "/");
    for (int i = 0; i < 5; ++i) w.Poll();
    EXPECT_EQ(WebTime::inFlight(), 1);
  }
  EXPECT_EQ(WebTime::inFlight(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
  WebTime again;
  again.Start("http://127.0.0.1:" + std::to_string(silent.port) + "/");
  again.Cancel();
  EXPECT_EQ(again.state(), WebTime::State::Idle);
  EXPECT_EQ(WebTime::inFlight(), 0);
}

}  // namespace
