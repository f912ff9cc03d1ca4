/*
 * Keeps one process-wide flag that starts true until it is set.
 */
#include "platform/NetworkStatus.h"

namespace zb {

namespace {
bool reachable = true;
}

bool networkReachable() { return reachable; }

void setNetworkReachable(bool on) { reachable = on; }

}  // namespace zb
