/*
 * Keeps one program-wide table from class name to component factory, filled by static
 * registrations and read to create components, and finds a component already in a scene by its
 * class name.
 */
#include "engine/ComponentRegistry.h"

#include "engine/Scene.h"

namespace zb {

// Built on the first call, so registrations in other files can use it whatever order static
// initialisers run in.
ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::add(std::string className, Factory factory) {
  // A name added twice keeps the later factory.
  factories_[std::move(className)] = std::move(factory);
}

bool ComponentRegistry::has(std::string_view className) const {
  return factories_.find(className) != factories_.end();
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view className) const {
  auto it = factories_.find(className);
  return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

Component* findFirstComponent(const Scene& scene, std::string_view className) {
  Component* found = nullptr;
  scene.forEachObject([&](SceneObject& o) {
    // The walk still visits the remaining objects; this test keeps the first match.
    if (!found) found = o.componentByClassName(className);
  });
  return found;
}

}  // namespace zb
