// A broadcast without arguments: handlers run in the order they were added, inside the raise.
#pragma once

#include <functional>
#include <utility>
#include <vector>

class GameEvent {
 public:
  using Handler = std::function<void()>;

  GameEvent& operator+=(Handler h) {
    handlers_.push_back(std::move(h));
    return *this;
  }
  void Invoke() const {
    // A handler may add another; index so growth during the raise is safe. The new one runs
    // from the next raise on.
    const std::size_t n = handlers_.size();
    for (std::size_t i = 0; i < n; ++i) handlers_[i]();
  }
  std::size_t size() const { return handlers_.size(); }

 private:
  std::vector<Handler> handlers_;
};
