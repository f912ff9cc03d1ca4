#include "platform/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace zb {

namespace {

volatile std::sig_atomic_t signalled = 0;

void raiseFlag(int) { signalled = 1; }

}  // namespace

void catchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = raiseFlag;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a read waiting for input returns, and the quit goes on
  for (int s : {SIGHUP, SIGTERM, SIGINT}) sigaction(s, &action, nullptr);
}

bool quitSignalled() { return signalled != 0; }

}  // namespace zb
