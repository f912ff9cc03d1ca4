// Callbacks handed to a service outlive nothing: a component keeps a token, and each callback
// it gives away is wrapped so that it does nothing once the token is gone with the component.
#pragma once

#include <memory>
#include <utility>

namespace zb {

using AliveToken = std::shared_ptr<const void>;
inline AliveToken makeAliveToken() { return std::make_shared<char>(0); }

template <class F>
auto whileAlive(const AliveToken& token, F f) {
  return [alive = std::weak_ptr<const void>(token), f = std::move(f)](auto&&... args) {
    if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace zb
