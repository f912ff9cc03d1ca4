// Fields that refer to scene objects or to components on them, written as paths in files and
// on the console. Included by Component.h, so every component can use FieldTable::addRef.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Reflect.h"

namespace zb {

class Component;
class SceneObject;

// "/Root/child" for an object, "" for none.
std::string referencePath(const SceneObject* target);
// Reads "/Root/child" (from the scene roots), "child/grandchild" or "../sibling" (from the
// holder's object) and "" (none). False, with out untouched, when a non-empty path names nothing.
bool resolveReference(const Component& holder, std::string_view path, SceneObject*& out);

namespace detail {
SceneObject* objectOf(const Component& component);
const std::vector<std::unique_ptr<Component>>& componentsOf(const SceneObject& object);

template <class T>
T* componentOn(SceneObject* object) {
  if (!object) return nullptr;
  for (const auto& c : componentsOf(*object))
    if (auto* t = componentCast<T>(c.get())) return t;
  return nullptr;
}

template <class T>
SceneObject* referredObject(T* value) {
  if constexpr (std::is_same_v<T, SceneObject>)
    return value;
  else
    return value ? objectOf(*value) : nullptr;
}

// Points a reference at `object`; false when it lacks the wanted component.
template <class T>
bool pointAt(T*& field, SceneObject* object) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    field = object;
    return true;
  } else {
    T* found = componentOn<T>(object);
    if (object && !found) return false;
    field = found;
    return true;
  }
}
}  // namespace detail

namespace detail {
// A reference field from a way to reach element i of it; `length` 0 for a single reference.
template <class Owner, class T, class Element>
FieldInfo referenceField(std::string name, int length, Element element) {
  static_assert(std::is_base_of_v<Component, Owner>, "references live on components");
  FieldInfo f;
  f.name = std::move(name);
  f.kind = ValueKind::Object;
  f.length = length;
  f.target = [element](const void* o, int i) {
    return referredObject<T>(element(const_cast<Owner*>(static_cast<const Owner*>(o)), i));
  };
  f.retarget = [element](void* o, int i, SceneObject* object) {
    return pointAt<T>(element(static_cast<Owner*>(o), i), object);
  };
  f.get = [target = f.target](const void* o, int i) { return referencePath(target(o, i)); };
  f.set = [element](void* o, int i, std::string_view text) {
    Owner* owner = static_cast<Owner*>(o);
    SceneObject* object = nullptr;
    if (!resolveReference(*owner, text, object)) return false;
    return pointAt<T>(element(owner, i), object);
  };
  return f;
}
}  // namespace detail

template <class Owner>
template <class T>
FieldTable<Owner>& FieldTable<Owner>::addRef(std::string name, T* Owner::*member) {
  list_.push_back(detail::referenceField<Owner, T>(
      std::move(name), 0, [member](Owner* o, int) -> T*& { return o->*member; }));
  return *this;
}

template <class Owner>
template <class T, std::size_t N>
FieldTable<Owner>& FieldTable<Owner>::addRef(std::string name, std::array<T*, N> Owner::*member) {
  list_.push_back(detail::referenceField<Owner, T>(
      std::move(name), static_cast<int>(N),
      [member](Owner* o, int i) -> T*& { return (o->*member)[static_cast<std::size_t>(i)]; }));
  return *this;
}

}  // namespace zb
