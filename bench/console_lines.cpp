// How fast the console drives the game: answering lines, and playing a second of the game scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "app/Console.h"
#include "app/GameSession.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"

namespace {

struct ConsoleRig {
  std::filesystem::path dir;
  std::unique_ptr<zb::GameSession> session;
  std::ostringstream out;
  std::unique_ptr<zb::Console> console;

  ConsoleRig() {
    dir = std::filesystem::temp_directory_path() / ("zb_console_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    GameVar = GameVarRecord{};
    zb::Options o;
    o.face = zb::Face::Console;
    o.dataDir = dir.string();
    o.seed = 1;
    o.lang = "kor";
    session = std::make_unique<zb::GameSession>(o);
    session->startConsole();
    console = std::make_unique<zb::Console>(*session, out);
    console->runLine("set GameVar.GAME_FIRST_NOTICE true");
  }
  ~ConsoleRig() {
    console.reset();
    session.reset();
    zb::Preferences().openMemory();
    std::filesystem::remove_all(dir);
  }
  void line(const char* text) {
    console->runLine(text);
    out.str("");
  }
};

void BM_ConsoleGetSet(benchmark::State& state) {
  ConsoleRig rig;
  for (auto _ : state) {
    rig.line("set GameVar.COIN 123456789012345678901234567890");
    rig.line("get GameVar.COIN");
    rig.line("call GameVar.GetGoldText 123456789012345678901234567890");
  }
  state.SetItemsProcessed(state.iterations() * 3);  // items: lines
}
BENCHMARK(BM_ConsoleGetSet);

// A second of play in the game scene while tapping, as QA scripts run it.
void BM_ConsoleSecondOfPlay(benchmark::State& state) {
  ConsoleRig rig;
  for (auto _ : state) {
    for (int i = 0; i < 6; ++i) {
      rig.line("tap");
      rig.line("frames 9");
    }
  }
  state.SetItemsProcessed(state.iterations() * 60);  // items: frames
}
BENCHMARK(BM_ConsoleSecondOfPlay)->Unit(benchmark::kMillisecond);

}  // namespace
