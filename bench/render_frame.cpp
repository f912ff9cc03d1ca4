// The riding yard drawn by the software renderer at 720x1280, a few seconds into a ride (the hero
// pedalling, the tyres turning; a new player's bike and one with sixteen parts), beside a baseline drawn in the same run from the same frames:
// every picture at its place and size but upright, so the ratio shows what turning costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "BenchSession.h"
#include "BenchSummary.h"
#include "SoftwareCanvas.h"
#include "app/GameSession.h"
#include "engine/Input.h"
#include "state/GameVar.h"

namespace {

// The same frame with every picture standing upright, each kept at its own size, place and mirroring.
zb::DrawList upright(const zb::DrawList& list) {
  zb::DrawList out = list;
  for (zb::DrawCommand& cmd : out.commands) {
    if (cmd.kind != zb::DrawCommand::Kind::Sprite) continue;
    zb::Affine2& m = cmd.sprite.toScreen;
    const float sx = m.scaleX() * (m.determinant() > 0 ? -1.0f : 1.0f), sy = m.scaleY();
    m = {sx, 0, 0, -sy, m.tx, m.ty};
  }
  return out;
}

void BM_RenderRidingFrame(benchmark::State& state) {
  {
    zb::bench::BenchSession game("render");
    zb::GameSession& session = game.session();
    GameVar.GAME_FIRST_NOTICE = true;  // past the opening talk
    GameVar.REMOVE_ADS = true;
    GameVar.bupum_index = static_cast<int>(state.range(0));  // the parts on the bike: more lean the rider forward
    session.restart();
    long frame = 0;
    // Taps about eight times a second on the road: a steady ride.
    auto ride = [&] {
      if (frame % 7 == 0) session.scene().input().press(1, {360, 900});
      if (frame % 7 == 1) session.scene().input().release(1, {360, 900});
      ++frame;
      session.step(1.0f / 60);
    };
    for (int i = 0; i < 5 * 60; ++i) ride();
    if (!session.lastError().empty()) {
      static std::string why;
      why = session.lastError();
      state.SkipWithError(why.c_str());
    } else {
      // Each on its own canvas, so each renderer sees its own frames one after the other.
      zb::bench::SoftwareCanvas canvas(session.scene().assetDir() + "/art"), baseline(session.scene().assetDir() + "/art");
      zb::DrawList list;
      // A second of frames first, so every turn and size the ride shows has been drawn once.
      for (int i = 0; i < 60; ++i) {
        ride();
        session.scene().buildDrawList(list);
        canvas.draw(list);
        baseline.draw(upright(list));
      }
      std::vector<double> riding, blits;
      for (auto _ : state) {
        ride();
        session.scene().buildDrawList(list);
        const zb::DrawList still = upright(list);
        riding.push_back(canvas.draw(list));
        blits.push_back(baseline.draw(still));
        state.SetIterationTime(riding.back() / 1000);
      }
      const double median = zb::bench::percentile(riding, 0.5), unturned = zb::bench::percentile(blits, 0.5);
      state.counters["riding_ms"] = median;
      state.counters["riding_p90_ms"] = zb::bench::percentile(riding, 0.9);
      state.counters["upright_ms"] = unturned;
      state.counters["ratio_to_blits"] = unturned > 0 ? median / unturned : 0;
      state.counters["commands"] = static_cast<double>(list.commands.size());
      state.counters["turned_mb"] = static_cast<double>(canvas.turnedBytes()) / (1 << 20);
      if (state.range(0) == 0) {  // the summary's riding frame is a new player's
        zb::bench::ReportFigure(state, "render_riding_ms", median);
        zb::bench::ReportFigure(state, "render_riding_p90_ms", zb::bench::percentile(riding, 0.9));
        zb::bench::ReportFigure(state, "render_ratio_to_blits", unturned > 0 ? median / unturned : 0);
      }
    }
  }
}
BENCHMARK(BM_RenderRidingFrame)
    ->ArgName("parts")
    ->Arg(0)
    ->Arg(16)
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
