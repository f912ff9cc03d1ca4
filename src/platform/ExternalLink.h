// Opening a web page or store page outside the game. The window installs an opener; without
// one (headless runs, tests) a link is only remembered, so nothing leaves the process.
#pragma once

#include <functional>
#include <string>

namespace zb {

// An empty address opens nothing.
void openExternalLink(const std::string& url);
void setExternalLinkOpener(std::function<void(const std::string&)> opener);
// The last link asked for, opened or not ("" before any).
const std::string& lastExternalLink();

}  // namespace zb
