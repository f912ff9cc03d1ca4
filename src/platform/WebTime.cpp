/*
 * Asks a web server for an answer only to read its Date header, in steps driven by Poll. Start
 * puts a libcurl easy handle into a multi handle; each Poll moves the transfer on, and libcurl
 * hands the header lines back to headerLine. When the transfer ends, finish frees both handles and
 * sets the final state, after which dateNumber can give a result. A new Start first drops the
 * request before it.
 */
#include "platform/WebTime.h"

#include <curl/curl.h>

#include <mutex>

#include "BuildSettings.h"
#include "platform/HttpDate.h"

namespace zb {

namespace {

int gInFlight = 0;

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Reporting fewer bytes than were handed over makes libcurl abort the transfer, so this callback
// and onHeader both return the full size.
std::size_t dropBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self) {
  static_cast<WebTime*>(self)->headerLine(std::string_view(data, size * count));
  return size * count;
}

// Only `s` is folded to lower case, so `prefix` must already be lower case: a line "Date:" matches
// the prefix "date:", but a prefix "Date:" would match nothing.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

std::string& urlSetting() {
  static std::string url = build_settings::kTimeUrl;
  return url;
}

}  // namespace

const std::string& timeServiceUrl() { return urlSetting(); }
void setTimeServiceUrl(std::string url) { urlSetting() = std::move(url); }

int WebTime::inFlight() { return gInFlight; }

std::string WebTime::libraryWarning() {
  globalInit();
  const curl_version_info_data* v = curl_version_info(CURLVERSION_NOW);
  if (v && (v->features & CURL_VERSION_ASYNCHDNS)) return {};
  return "libcurl has no asynchronous name resolver: the day check may stall a frame while a "
         "name resolves";
}

WebTime::~WebTime() { release(); }

// Leaves state_ as it was and lowers the count while that is Running. Callers set the new state
// straight afterwards; otherwise a second release would count the same request down twice. The
// easy handle leaves the multi handle before either is freed.
void WebTime::release() {
  if (easy_) {
    if (multi_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy_));
    curl_easy_cleanup(static_cast<CURL*>(easy_));
    easy_ = nullptr;
  }
  if (multi_) {
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = nullptr;
  }
  if (state_ == State::Running) --gInFlight;
}

void WebTime::Cancel() {
  release();
  state_ = State::Idle;
}

void WebTime::finish(State s) {
  release();
  state_ = s;
}

bool WebTime::Start(const std::string& url, Limits limits) {
  // The state stays Idle from here until the request is queued, so an early failure passes through
  // release without lowering a count that was not yet raised.
  Cancel();
  globalInit();
  error_.clear();
  status_ = 0;
  dates_.clear();
  errorBuffer_[0] = '\0';
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  easy_ = easy;
  multi_ = multi;
  if (!easy || !multi) {
    error_ = "the web request could not be made";
    finish(State::Failed);
    return false;
  }
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalMs);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Dropping a request whose name is still resolving must not wait for the resolver.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, dropBody);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
    error_ = "the web request could not be queued";
    finish(State::Failed);
    return false;
  }
  state_ = State::Running;
  ++gInFlight;
  return true;
}

void WebTime::headerLine(std::string_view line) {
  // A new status line starts a new set of headers (an interim 1xx answer came first).
  if (startsWithNoCase(line, "http/")) {
    dates_.clear();
    return;
  }
  if (startsWithNoCase(line, "date:")) {
    line.remove_prefix(5);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    dates_.emplace_back(line);
  }
}

WebTime::State WebTime::Poll() {
  if (state_ != State::Running) return state_;
  CURLM* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  // Never waits: it does what the sockets allow now.
  if (curl_multi_perform(multi, &running) != CURLM_OK) {
    error_ = "the web request broke off";
    finish(State::Failed);
    return state_;
  }
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    // The result is copied, and the status read, before finish frees the handles they come from.
    const CURLcode code = msg->data.result;
    if (code == CURLE_OK) {
      curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &status_);
      finish(State::Done);
    } else {
      error_ = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code);
      finish(State::Failed);
    }
    return state_;
  }
  return state_;
}

std::optional<int> WebTime::dateNumber() const {
  // Exactly one Date line is required: with none or two the result is empty. The response status
  // is not looked at here.
  if (state_ != State::Done || dates_.size() != 1) return std::nullopt;
  return ParseHttpDate(dates_.front());
}

}  // namespace zb
