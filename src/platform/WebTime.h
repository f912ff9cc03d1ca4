// The trusted day: one HTTP GET whose answer's "Date" header says what day it is, whatever the
// device's clock claims.
//
// Protocol: Start sends the request; the frame loop calls Poll once per frame, which moves the
// transfer on without ever blocking (names are resolved by libcurl's own thread) and tells
// whether it is still running, done or failed. Done means the server answered, with any status;
// dateNumber() then reads its one "Date" header. The request ends with the object (or Cancel):
// the routine that owns it stops, the request is dropped and nothing waits for the server.
// Failed covers the network errors and the time limits: 5 s to connect, 10 s in all.
//
// TLS certificates are verified, redirects are not followed and the body is dropped as it
// arrives, so a server can hand us nothing but its headers.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zb {

// How long a request may take to connect and in all; running out is a network error.
struct WebLimits {
  long connectMs = 5000;
  long totalMs = 10000;
};

class WebTime {
 public:
  enum class State { Idle, Running, Done, Failed };
  using Limits = WebLimits;

  WebTime() = default;
  ~WebTime();
  WebTime(const WebTime&) = delete;
  WebTime& operator=(const WebTime&) = delete;

  // Drops any request still running and sends a new one. False (and Failed) when it could not
  // even be sent.
  bool Start(const std::string& url, Limits limits = {});
  State Poll();
  void Cancel();

  State state() const { return state_; }
  // Why it failed, for the log.
  const std::string& error() const { return error_; }
  long status() const { return status_; }
  // The values of the answer's "Date" headers, in order.
  const std::vector<std::string>& dateHeaders() const { return dates_; }
  // The UTC day of the one "Date" header (yyyyMMdd); nullopt when there is none, more than one,
  // or it is unreadable.
  std::optional<int> dateNumber() const;

  // Requests running anywhere in the game; the console paces its frames to real time while any
  // is, so a server's seconds and the game's agree.
  static int inFlight();
  // A line for the log when this libcurl resolves names by blocking (empty when fine).
  static std::string libraryWarning();

  // Header lines, as libcurl hands them over (public for its callback).
  void headerLine(std::string_view line);

 private:
  void finish(State s);
  void release();

  void* multi_ = nullptr;
  void* easy_ = nullptr;
  State state_ = State::Idle;
  std::string error_;
  long status_ = 0;
  std::vector<std::string> dates_;
  char errorBuffer_[256] = {};
};

// Where the trusted day is asked: --time-url, else the build setting.
const std::string& timeServiceUrl();
void setTimeServiceUrl(std::string url);

}  // namespace zb
