// The commands that work on the saved game of a data dir while no game runs on it: the backups
// listed and restored, the save code written and read. Each answers on `out`, says what went
// wrong on `err` and gives the exit status: 0 done, 1 refused (nothing changed), 2 unusable
// input.
#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace zb {

int runSaveCommand(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace zb
