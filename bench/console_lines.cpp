// How fast the console drives the game: answering lines, and playing a second of the game scene.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "BenchSession.h"
#include "app/Console.h"

namespace {

struct ConsoleRig {
  zb::bench::BenchSession game{"console"};
  std::ostringstream out;
  std::unique_ptr<zb::Console> console;

  ConsoleRig() {
    console = std::make_unique<zb::Console>(game.session(), out);
    console->runLine("set GameVar.GAME_FIRST_NOTICE true");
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
