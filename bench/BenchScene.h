// The game scene on its own for a benchmark of the logic (no console, no back end): a new
// player's record past the opening talk and the store in memory, whatever ran before. A
// benchmark changes the record between the two calls, before the scene reads it.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "engine/Scene.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"

namespace zb::bench {

inline void StartNewRecord() {
  GameVar = GameVarRecord{};
  GameVar.GAME_FIRST_NOTICE = true;
  Preferences().openMemory();
}

// False, with the benchmark skipped and why, when the scene does not load.
inline bool LoadGameScene(benchmark::State& state, Scene& scene) {
  scene.setAssetDir(ZURBIKE_ASSET_DIR);
  std::string error;
  if (scene.loadSceneNow("game", &error)) return true;
  state.SkipWithError(("game scene: " + error).c_str());
  return false;
}

}  // namespace zb::bench
