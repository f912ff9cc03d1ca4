// The desktop clipboard as the game uses it: the window installs the real one; without it
// (headless runs, tests) the game keeps a clipboard of its own, so nothing leaves the process
// and a script can put a text there to be read.
#pragma once

#include <functional>
#include <string>

namespace zb {

void copyToClipboard(const std::string& text);
void setClipboardWriter(std::function<void(const std::string&)> writer);
// The last text copied, whoever received it ("" before any).
const std::string& lastCopiedText();

// The text on the clipboard: the desktop's through the installed reader, else the game's own
// (the last text copied).
std::string clipboardText();
void setClipboardReader(std::function<std::string()> reader);

}  // namespace zb
