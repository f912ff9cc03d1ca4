// zurbike: the game in a window, `zurbike console` for the same game driven line by line, or
// `zurbike simulate` for hours of it played by the automatic player.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameSession.h"
#include "app/SaveCommands.h"
#include "app/Simulation.h"
#include "app/WindowApp.h"
#include "platform/DataDirLock.h"
#include "platform/QuitSignals.h"

namespace {

std::uint64_t freshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

int runConsole(zb::GameSession& session) {
  const zb::Options& o = session.options();
  std::ifstream file;
  if (!o.script.empty()) {
    // A directory opens as a stream that reads nothing; it is no script either.
    if (!std::filesystem::is_directory(o.script)) file.open(o.script);
    if (!file.is_open()) {
      std::cerr << "zurbike: cannot read the script " << o.script << "\n";
      return 2;
    }
  }
  session.startConsole();
  bool startFailed = !session.lastError().empty();
  if (startFailed) std::cerr << "zurbike: " << session.lastError() << "\n";
  zb::Console console(session, std::cout);
  int status = console.run(o.script.empty() ? std::cin : file);
  // The end of the input is the application quitting, which saves; an exit routine the game
  // ran itself has saved already.
  if (!session.quitRequested()) session.notifyQuit();
  return startFailed ? 1 : status;
}

int runSimulate(const std::vector<std::string>& args) {
  const auto parsed = zb::parseSimulateCommandLine(args, freshSeed);
  if (parsed.help) {
    std::cout << zb::simulateHelp();
    return 0;
  }
  if (!parsed.ok) {
    std::cerr << "zurbike simulate: " << parsed.message << "\n";
    return 2;
  }
  zb::catchQuitSignals();
  return zb::runSimulation(parsed.options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "simulate") return runSimulate({args.begin() + 1, args.end()});
  auto parsed = zb::parseCommandLine(args, [](const char* n) { return std::getenv(n); }, freshSeed);
  if (!parsed.ok) {
    std::cerr << "zurbike: " << parsed.message << "\n";
    return parsed.exitStatus;
  }
  const zb::Options& o = parsed.options;
  if (o.face == zb::Face::Help) {
    std::cout << zb::helpText() << zb::helpPlaces([](const char* n) { return std::getenv(n); });
    return 0;
  }
  std::string error;
  if (!zb::ensureDirectory(o.dataDir, &error)) {
    std::cerr << "zurbike: " << error << "\n";
    return 2;
  }
  const bool onTheSave = o.face != zb::Face::Window && o.face != zb::Face::Console;
  zb::DataDirLock lock;
  if (!lock.acquire(o.dataDir, &error)) {
    std::cerr << "zurbike: " << error << (onTheSave ? "; quit that game first" : "") << "\n";
    return 3;
  }
  if (onTheSave) return zb::runSaveCommand(o, std::cin, std::cout, std::cerr);
  zb::catchQuitSignals();
  zb::GameSession session(o);
  return o.face == zb::Face::Console ? runConsole(session) : zb::runWindowApp(session);
}
