// The zurbike executable run as a user runs it, in a scratch folder of the test's own: its exit
// status and what it wrote.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace zb::testing {

struct Outcome {
  int status = -1;
  std::string out, err;
};

class ZurbikeProcess : public ::testing::Test {
 protected:
  static std::string slurp(const std::filesystem::path& p) { return readFile(p.string()); }

  // Runs zurbike with the arguments (shell words), the given standard input and an optional
  // command in front (such as `env LANG=...`).
  Outcome run(const std::string& args, const std::string& input = "",
              const std::string& prefix = "") {
    auto in = dir_ / "stdin", out = dir_ / "stdout", err = dir_ / "stderr";
    std::ofstream(in, std::ios::binary) << input;
    std::string cmd = prefix + " '" + ZURBIKE_BINARY + "' " + args + " <'" + in.string() +
                      "' >'" + out.string() + "' 2>'" + err.string() + "'";
    int raw = std::system(cmd.c_str());
    Outcome r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
  }
  std::string dataPath() const { return (dir_ / "data").string(); }
  std::string data() const { return "--data-dir '" + dataPath() + "'"; }

  TempDir scratch_;
  const std::filesystem::path dir_{scratch_.path()};
};

}  // namespace zb::testing
