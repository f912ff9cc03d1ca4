// A riding frame while the attendance popup waits for the time server (logic only, no back
// end): the request is polled once a frame and must cost next to nothing. The server is a
// loopback socket that takes the connection and never answers, so the request stays in flight.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "BenchScene.h"
#include "engine/Scene.h"
#include "platform/NetworkStatus.h"
#include "platform/WebTime.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void BM_RideFrameWithWebTimeInFlight(benchmark::State& state) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 8) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
    state.SkipWithError("no loopback socket");
    close(fd);
    return;
  }
  zb::setTimeServiceUrl("http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/");
  zb::setNetworkReachable(true);
  zb::bench::StartNewRecord();
  GameVar.REMOVE_ADS = true;
  GameVar.ZUR_SPRINT_RATE_LV = 0;
  {
    zb::Scene scene;
    if (!zb::bench::LoadGameScene(state, scene)) {
      close(fd);
      return;
    }
    for (int i = 0; i < 120; ++i) scene.step(kFrame);
    auto* hub = scene.FindObjectOfType<UIManager>(true);
    if (!hub) {
      state.SkipWithError("no hub");
      close(fd);
      return;
    }
    hub->chulcheck();
    long frame = 0, inFlight = 0;
    auto one = [&] {
      if (frame % 7 == 0) scene.input().press(1, {360, 1100});
      if (frame % 7 == 1) scene.input().release(1, {360, 1100});
      ++frame;
      scene.step(kFrame);
      inFlight += zb::WebTime::inFlight();
    };
    for (int i = 0; i < 30; ++i) one();
    frame = inFlight = 0;
    for (auto _ : state) one();
    state.counters["in_flight"] = frame ? static_cast<double>(inFlight) / frame : 0;
  }
  close(fd);
  zb::setTimeServiceUrl("");
}
BENCHMARK(BM_RideFrameWithWebTimeInFlight)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
