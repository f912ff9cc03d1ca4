#include "platform/Clipboard.h"

namespace zb {

namespace {
std::function<void(const std::string&)>& writer() {
  static std::function<void(const std::string&)> f;
  return f;
}
std::string& last() {
  static std::string text;
  return text;
}
}  // namespace

void copyToClipboard(const std::string& text) {
  last() = text;
  if (writer()) writer()(text);
}

void setClipboardWriter(std::function<void(const std::string&)> w) { writer() = std::move(w); }

const std::string& lastCopiedText() { return last(); }

}  // namespace zb
