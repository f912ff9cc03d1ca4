// A broadcast without arguments: handlers run in the order they were added, inside the raise.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class GameEvent {
 public:
  using Handler = std::function<void()>;

  // A listener that may be removed before the event's owner holds a token and adds through it:
  // its handlers stop with the token, so a raise while the scene is torn down reaches no
  // removed object.
  using Token = std::shared_ptr<const void>;
  static Token MakeToken() { return std::make_shared<char>(0); }

  GameEvent& operator+=(Handler h) {
    handlers_.push_back(std::move(h));
    return *this;
  }
  GameEvent& Add(const Token& listener, Handler h) {
    std::weak_ptr<const void> alive = listener;
    handlers_.push_back([alive, h = std::move(h)] {
      if (!alive.expired()) h();
    });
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
