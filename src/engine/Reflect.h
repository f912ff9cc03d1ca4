// Fields and operations by name: one mechanism behind the console, scene files, timers,
// button bindings and messages between objects.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace zb {

class SceneObject;

enum class ValueKind { Int, Float, Bool, Text, Big, Object, Other };

// The text form of a value type. Specialise for further types (big amounts, references).
// parse never throws; it returns false and leaves the value alone on a bad text.
template <class T>
struct ValueCodec;

template <>
struct ValueCodec<int> {
  static constexpr ValueKind kind = ValueKind::Int;
  static std::string format(int v) { return std::to_string(v); }
  static bool parse(std::string_view s, int& out) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return false;
    out = v;
    return true;
  }
};

template <>
struct ValueCodec<float> {
  static constexpr ValueKind kind = ValueKind::Float;
  // Shortest text that reads back as the same 32-bit float: 1.081, 0.205, 0.0007. Plain
  // decimals for the magnitudes a script writer types; exponents only for the very small or
  // very large, where plain digits would run long.
  static std::string format(float v) {
    char buf[64];
    float mag = v < 0 ? -v : v;
    auto form = (mag == 0 || (mag >= 1e-6f && mag < 1e21f)) ? std::chars_format::fixed
                                                              : std::chars_format::general;
    if (!std::isfinite(v)) form = std::chars_format::general;
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, form);
    return ec == std::errc() ? std::string(buf, p) : std::string("nan");
  }
  // Only finite numbers: no value of the game is infinite or not a number.
  static bool parse(std::string_view s, float& out) {
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty() || !std::isfinite(v))
      return false;
    out = v;
    return true;
  }
};

template <>
struct ValueCodec<bool> {
  static constexpr ValueKind kind = ValueKind::Bool;
  static std::string format(bool v) { return v ? "true" : "false"; }
  static bool parse(std::string_view s, bool& out) {
    if (s == "true" || s == "1") return out = true, true;
    if (s == "false" || s == "0") return out = false, true;
    return false;
  }
};

template <>
struct ValueCodec<std::string> {
  static constexpr ValueKind kind = ValueKind::Text;
  static std::string format(const std::string& v) { return v; }
  static bool parse(std::string_view s, std::string& out) {
    out.assign(s);
    return true;
  }
};

// A position as "x,y,z", each number in the float form above; no blanks, so it stays one word.
template <>
struct ValueCodec<Vec3> {
  static constexpr ValueKind kind = ValueKind::Other;
  static std::string format(Vec3 v) {
    using F = ValueCodec<float>;
    return F::format(v.x) + "," + F::format(v.y) + "," + F::format(v.z);
  }
  static bool parse(std::string_view s, Vec3& out) {
    Vec3 v;
    float* parts[] = {&v.x, &v.y, &v.z};
    for (int i = 0; i < 3; ++i) {
      const std::size_t comma = i < 2 ? s.find(',') : s.size();
      if (comma == std::string_view::npos || !ValueCodec<float>::parse(s.substr(0, comma), *parts[i]))
        return false;
      s.remove_prefix(i < 2 ? comma + 1 : comma);
    }
    out = v;
    return true;
  }
};

// One named field of some owner type, type-erased. Arrays have length > 0 and take an index.
struct FieldInfo {
  std::string name;
  ValueKind kind = ValueKind::Other;
  int length = 0;       // 0 for a scalar
  int savedCount = -1;  // owner-defined: GameVar saves this many elements (-1: not saved)
  std::function<std::string(const void* owner, int index)> get;
  std::function<bool(void* owner, int index, std::string_view text)> set;
  // Object-kind fields only: the object an element refers to (for a component reference, the
  // object holding that component), and pointing an element at another object (false if it
  // lacks the component the field wants). Copies of objects use these to keep references
  // inside the copy.
  std::function<SceneObject*(const void* owner, int index)> target;
  std::function<bool(void* owner, int index, SceneObject* object)> retarget;
};

using FieldList = std::vector<FieldInfo>;

inline const FieldInfo* findField(const FieldList& list, std::string_view name) {
  for (const auto& f : list)
    if (f.name == name) return &f;
  return nullptr;
}

namespace detail {
template <class T>
struct ArrayTraits {
  static constexpr bool isArray = false;
};
template <class T, std::size_t N>
struct ArrayTraits<std::array<T, N>> {
  static constexpr bool isArray = true;
  using Element = T;
  static constexpr int length = static_cast<int>(N);
};
}  // namespace detail

// Builds a FieldList for one owner type from member pointers.
template <class Owner>
class FieldTable {
 public:
  template <class T>
  FieldTable& add(std::string name, T Owner::*member, int savedCount = -1) {
    FieldInfo f;
    f.name = std::move(name);
    f.savedCount = savedCount;
    if constexpr (detail::ArrayTraits<T>::isArray) {
      using E = typename detail::ArrayTraits<T>::Element;
      f.kind = ValueCodec<E>::kind;
      f.length = detail::ArrayTraits<T>::length;
      f.get = [member](const void* o, int i) {
        return ValueCodec<E>::format((static_cast<const Owner*>(o)->*member)[i]);
      };
      f.set = [member](void* o, int i, std::string_view s) {
        return ValueCodec<E>::parse(s, (static_cast<Owner*>(o)->*member)[i]);
      };
    } else {
      f.kind = ValueCodec<T>::kind;
      f.get = [member](const void* o, int) {
        return ValueCodec<T>::format(static_cast<const Owner*>(o)->*member);
      };
      f.set = [member](void* o, int, std::string_view s) {
        return ValueCodec<T>::parse(s, static_cast<Owner*>(o)->*member);
      };
    }
    list_.push_back(std::move(f));
    return *this;
  }

  // A property: reads through the member, writes through a setter (which may recompute).
  template <class T>
  FieldTable& addProperty(std::string name, T Owner::*member, void (Owner::*setter)(const T&)) {
    add(std::move(name), member);
    list_.back().set = [setter](void* o, int, std::string_view s) {
      T v{};
      if (!ValueCodec<T>::parse(s, v)) return false;
      (static_cast<Owner*>(o)->*setter)(v);
      return true;
    };
    return *this;
  }

  // A reference to a scene object (T = SceneObject) or to a component of type T on one. Its text
  // is the object's path, "/World/Deokki"; set also reads paths relative to the owner's object
  // ("kan/img", "../hud"), and "" for none. Defined in engine/ObjectRef.h.
  template <class T>
  FieldTable& addRef(std::string name, T* Owner::*member);
  // A fixed row of such references (the labels of a list's rows), one element per index.
  template <class T, std::size_t N>
  FieldTable& addRef(std::string name, std::array<T*, N> Owner::*member);

  FieldTable& addCustom(FieldInfo f) {
    list_.push_back(std::move(f));
    return *this;
  }

  const FieldList& list() const { return list_; }

 private:
  FieldList list_;
};

// One named operation of some owner type, type-erased. Arguments arrive as texts and are read
// by the parameter kinds; a result, if any, leaves as text.
struct OpInfo {
  std::string name;
  std::vector<ValueKind> params;
  bool hasResult = false;
  // Returns false with *error set when an argument does not read.
  std::function<bool(void* owner, const std::vector<std::string>& args, std::string* result,
                     std::string* error)>
      invoke;
};

using OpList = std::vector<OpInfo>;

inline const OpInfo* findOp(const OpList& list, std::string_view name) {
  for (const auto& op : list)
    if (op.name == name) return &op;
  return nullptr;
}

template <class Owner>
class OpTable {
 public:
  template <class R, class... P>
  OpTable& add(std::string name, R (Owner::*method)(P...)) {
    return addErased<R, P...>(std::move(name), [method](Owner* o, std::decay_t<P>&... a) {
      return (o->*method)(a...);
    });
  }
  template <class R, class... P>
  OpTable& add(std::string name, R (Owner::*method)(P...) const) {
    return addErased<R, P...>(std::move(name), [method](Owner* o, std::decay_t<P>&... a) {
      return (o->*method)(a...);
    });
  }

  // An operation of the owner's type that needs no owner (a static member).
  template <class R, class... P>
  OpTable& add(std::string name, R (*function)(P...)) {
    return addErased<R, P...>(std::move(name), [function](Owner*, std::decay_t<P>&... a) {
      return function(a...);
    });
  }

  const OpList& list() const { return list_; }

 private:
  template <class R, class... P, class F>
  OpTable& addErased(std::string name, F call) {
    OpInfo op;
    op.name = std::move(name);
    op.params = {ValueCodec<std::decay_t<P>>::kind...};
    op.hasResult = !std::is_void_v<R>;
    op.invoke = [call, n = op.name](void* owner, const std::vector<std::string>& args,
                                    std::string* result, std::string* error) {
      if (args.size() != sizeof...(P)) {
        if (error)
          *error = n + " takes " + std::to_string(sizeof...(P)) + " argument(s), got " +
                   std::to_string(args.size());
        return false;
      }
      std::tuple<std::decay_t<P>...> values{};
      bool ok = true;
      std::size_t bad = 0;
      [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((ok = ok && (ValueCodec<std::decay_t<P>>::parse(args[I], std::get<I>(values)) ||
                      (bad = I, false))),
         ...);
      }(std::index_sequence_for<P...>{});
      if (!ok) {
        if (error) *error = "bad argument " + std::to_string(bad + 1) + " for " + n + ": " + args[bad];
        return false;
      }
      Owner* o = static_cast<Owner*>(owner);
      if constexpr (std::is_void_v<R>) {
        std::apply([&](auto&... a) { call(o, a...); }, values);
      } else {
        R r = std::apply([&](auto&... a) { return call(o, a...); }, values);
        if (result) *result = ValueCodec<std::decay_t<R>>::format(r);
      }
      return true;
    };
    list_.push_back(std::move(op));
    return *this;
  }

  OpList list_;
};

}  // namespace zb
