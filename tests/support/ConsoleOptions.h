// The start every headless-session test gives its game: the console face, seed 1, a Korean
// device, the saved game in `dataDir`. A test changes what it is about on the copy.
#pragma once

#include <string>

#include "app/CommandLine.h"

namespace zbtest {

inline zb::Options ConsoleOptions(const std::string& dataDir) {
  zb::Options o;
  o.face = zb::Face::Console;
  o.dataDir = dataDir;
  o.seed = 1;
  o.lang = "kor";
  return o;
}

}  // namespace zbtest
