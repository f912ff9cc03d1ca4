/*
 * Passes copies and reads through two replaceable functions, each kept in a static made on first
 * use.
 */
#include "platform/Clipboard.h"

namespace zb {

namespace {
std::function<void(const std::string&)>& writer() {
  static std::function<void(const std::string&)> f;
  return f;
}
std::function<std::string()>& reader() {
  static std::function<std::string()> f;
  return f;
}
std::string& last() {
  static std::string text;
  return text;
}
}  // namespace

void copyToClipboard(const std::string& text) {
  // Remembered before the writer runs, and with or without one.
  last() = text;
  if (writer()) writer()(text);
}

void setClipboardWriter(std::function<void(const std::string&)> w) { writer() = std::move(w); }

const std::string& lastCopiedText() { return last(); }

// An installed reader replaces the remembered text altogether, even when it returns an empty
// string.
std::string clipboardText() { return reader() ? reader()() : last(); }

void setClipboardReader(std::function<std::string()> r) { reader() = std::move(r); }

}  // namespace zb
