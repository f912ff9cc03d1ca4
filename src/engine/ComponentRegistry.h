// Component classes by name, for scene files and the console. A class registers itself from
// its .cpp with ZB_REGISTER_COMPONENT(ClassName); the component archives link whole, so every
// registration runs before main.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace zb {

class Scene;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  static ComponentRegistry& instance();

  void add(std::string className, Factory factory);
  bool has(std::string_view className) const;
  // nullptr for an unknown name.
  std::unique_ptr<Component> create(std::string_view className) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

// The first component of that class in the scene, inactive objects included, in tree order.
Component* findFirstComponent(const Scene& scene, std::string_view className);

namespace detail {
template <class T>
bool registerComponent(const char* name) {
  ComponentRegistry::instance().add(name, [] { return makeComponent<T>(); });
  return true;
}
}  // namespace detail

}  // namespace zb

#define ZB_REGISTER_COMPONENT(T) \
  static const bool zb_registered_##T = ::zb::detail::registerComponent<T>(#T)
