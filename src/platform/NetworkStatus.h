// Whether the device can reach the network, as the game is told. A desktop build has no
// reachability signal of its own, so it is reachable unless the application or a test says not.
#pragma once

namespace zb {

bool networkReachable();
void setNetworkReachable(bool reachable);

}  // namespace zb
