/*
 * Remembers each non-empty address and passes it to the opener, if there is one.
 */
#include "platform/ExternalLink.h"

namespace zb {

namespace {
std::function<void(const std::string&)>& opener() {
  static std::function<void(const std::string&)> f;
  return f;
}
std::string& last() {
  static std::string url;
  return url;
}
}  // namespace

void openExternalLink(const std::string& url) {
  if (url.empty()) return;  // a link the build left unset
  // Stored first, so lastExternalLink already gives this address while the opener runs.
  last() = url;
  if (opener()) opener()(url);
}

void setExternalLinkOpener(std::function<void(const std::string&)> f) { opener() = std::move(f); }

const std::string& lastExternalLink() { return last(); }

}  // namespace zb
