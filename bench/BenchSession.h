// A console game session for a benchmark, in a data folder of its own that starts empty and is
// removed afterwards: a new player's record whatever ran before, seed 1, Korean, the game scene
// after the start-up load.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/GameSession.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"

namespace zb::bench {

class BenchSession {
 public:
  // `what` names the folder, zb-bench-WHAT-PID, so runs side by side keep apart.
  explicit BenchSession(const std::string& what)
      : dir_(std::filesystem::temp_directory_path() / ("zb-bench-" + what + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    GameVar = GameVarRecord{};
    Options options;
    options.face = Face::Console;
    options.dataDir = dir_.string();
    options.seed = 1;
    options.lang = "kor";
    session_ = std::make_unique<GameSession>(options);
    session_->startConsole();
  }
  ~BenchSession() {
    session_.reset();
    Preferences().openMemory();  // the store goes with its folder
    std::filesystem::remove_all(dir_);
  }
  BenchSession(const BenchSession&) = delete;
  BenchSession& operator=(const BenchSession&) = delete;

  GameSession& session() { return *session_; }
  Scene& scene() { return session_->scene(); }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<GameSession> session_;
};

}  // namespace zb::bench
