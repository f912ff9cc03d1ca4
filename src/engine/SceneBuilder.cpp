/*
 * Turns JSON descriptions into scene objects in two passes. The first, build with applyObjectKeys,
 * applyComponent and applyField, walks the description, creates objects and components and sets
 * plain values, while references to other objects are queued in pending_. The second,
 * resolvePending, runs once the tree stands and points the queued fields at their targets. The
 * three public entry points reset error_ and pending_ and hold the hooks before they start. A
 * fault met in either pass travels back up as false or nullptr, with its message in error_, and
 * what was built is destroyed.
 */
#include "engine/SceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ComponentRegistry.h"
#include "engine/PrefabLibrary.h"
#include "engine/Scene.h"

namespace zb {

using nlohmann::json;

namespace {
// Holds the life-cycle hooks for as long as a build runs.
struct HookHold {
  // A count rather than a flag, so holds may overlap: refreshComponent and refreshActivity return
  // early until the last one is released.
  int& held;
  explicit HookHold(int& h) : held(h) { ++held; }
  ~HookHold() { --held; }
};

// Keeps messages short: a dump of 41 bytes or more is cut to 37 plus three dots, 40 in all.
std::string describe(const json& v) {
  std::string s = v.dump();
  return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// A JSON scalar as the text a field of this kind reads; nullopt when it cannot be one.
std::optional<std::string> toText(const json& v, ValueKind kind) {
  switch (v.type()) {
    case json::value_t::boolean:
      if (kind == ValueKind::Bool || kind == ValueKind::Text) return v.get<bool>() ? "true" : "false";
      return std::nullopt;
    case json::value_t::string:
      // A string is let through for every kind; whether it reads as a number or a bool is left to
      // the field's set().
      return v.get<std::string>();
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      // 0 and 1 do not stand in for false and true.
      if (kind == ValueKind::Bool) return std::nullopt;
      return v.dump();
    case json::value_t::number_float: {
      const double d = v.get<double>();
      if (kind == ValueKind::Float) return ValueCodec<float>::format(static_cast<float>(d));
      if (kind == ValueKind::Int || kind == ValueKind::Big) {
        // Whole numbers only: 3.0 becomes "3", 3.5 is refused. The limit lies just under 2^53, up
        // to which a double holds each integer exactly, and it also keeps the cast to long long in
        // range.
        if (d != std::floor(d) || std::fabs(d) > 9.0e15) return std::nullopt;
        return std::to_string(static_cast<long long>(d));
      }
      if (kind == ValueKind::Text) return v.dump();
      return std::nullopt;
    }
    case json::value_t::array:
    case json::value_t::object:
      if (kind == ValueKind::Text || kind == ValueKind::Other) return v.dump();
      return std::nullopt;
    default:
      // null lands here, so it is a bad value for anything but a reference.
      return std::nullopt;
  }
}

// `out` needs room for maxCount floats. Elements the list does not reach keep what the caller put
// there, which is how "pos" gets its default z. After a false return, `out` may be partly
// overwritten.
bool readNumbers(const json& v, std::size_t minCount, std::size_t maxCount, float* out) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    out[i] = v[i].get<float>();
    // A number too large for a float, such as 1e39, turns infinite in the conversion and is
    // refused here.
    if (!std::isfinite(out[i])) return false;
  }
  return true;
}
}  // namespace

// Returns false so that callers can report and leave in one statement; those returning a pointer
// write `fail(...), nullptr`. Only the first message of a build is kept.
bool SceneBuilder::fail(const Context& ctx, const std::string& pointer, const std::string& what) {
  if (error_.empty()) error_ = ctx.file + ": " + (pointer.empty() ? "/" : pointer) + ": " + what;
  return false;
}

// A null `o` means build() has already cleaned up and set error_; discard then has just the queue
// to empty. scope_ is empty here, so absolute paths go through resolveReference.
SceneObject* SceneBuilder::keepOrDiscard(SceneObject* o, std::string* error) {
  std::vector<SceneObject*> built;
  if (o) built.push_back(o);
  if (o && resolvePending()) return o;
  discard(built);
  if (error) *error = error_;
  return nullptr;
}

// The queue has to go along with the objects: its entries hold raw pointers to components that may
// just have been destroyed.
void SceneBuilder::discard(std::vector<SceneObject*>& built) {
  for (SceneObject* o : built) scene_.destroyNow(*o);
  built.clear();
  pending_.clear();
}

bool SceneBuilder::buildScene(const std::string& file, std::vector<SceneObject*>& roots,
                              std::string* error) {
  HookHold hold(scene_.hooksHeld_);
  error_.clear();
  pending_.clear();
  Context ctx{file, {}};
  json doc;
  std::string why;
  if (!readJsonFile(file, doc, &why)) {
    if (error) *error = why;
    return false;
  }
  std::vector<SceneObject*> built;
  // Used after fail() in a comma expression: fail records the message, then this removes the roots
  // finished so far and supplies the false to return.
  auto failed = [&] {
    discard(built);
    if (error) *error = error_;
    return false;
  };
  if (!doc.is_object()) return fail(ctx, "", "a scene is a JSON object with \"objects\""), failed();
  for (const auto& [key, v] : doc.items())
    if (key != "objects") return fail(ctx, "/" + key, "unknown key"), failed();
  if (!doc.contains("objects") || !doc["objects"].is_array())
    return fail(ctx, "/objects", "wants a list of objects"), failed();
  const json& objects = doc["objects"];
  for (std::size_t i = 0; i < objects.size(); ++i) {
    SceneObject* o = build(objects[i], nullptr, ctx, "/objects/" + std::to_string(i));
    // build() has destroyed the root it was working on; `built` holds the earlier ones.
    if (!o) return failed();
    built.push_back(o);
  }
  // Set only while resolving, and emptied before the result is looked at, so that a later
  // buildPrefab or buildObject does not search these roots.
  scope_ = built;
  const bool resolved = resolvePending();
  scope_.clear();
  if (!resolved) return failed();
  // The caller's list is written on success alone; after a fault it still holds what it held.
  roots = built;
  return true;
}

SceneObject* SceneBuilder::buildPrefab(std::string_view prefab, SceneObject* parent,
                                       std::string* error) {
  HookHold hold(scene_.hooksHeld_);
  error_.clear();
  pending_.clear();
  std::string why;
  const json* desc = scene_.prefabs().find(prefab, &why);
  if (!desc) {
    if (error) *error = why;
    return nullptr;
  }
  // The stack starts with the prefab's own name, so a "hero" that uses "hero" is caught at the
  // first nested use.
  Context ctx{scene_.prefabs().fileOf(prefab), {std::string(prefab)}};
  return keepOrDiscard(build(*desc, parent, ctx, ""), error);
}

SceneObject* SceneBuilder::buildObject(const json& object, SceneObject* parent,
                                       const std::string& file, std::string* error) {
  HookHold hold(scene_.hooksHeld_);
  error_.clear();
  pending_.clear();
  Context ctx{file, {}};
  return keepOrDiscard(build(object, parent, ctx, ""), error);
}

// Makes the object blank or, by recursion, from its prefab, then lays the description's own keys
// over it. With a chain of prefabs the innermost is applied first, so the outermost setting wins.
// On failure the object is destroyed here, and each caller up the recursion does the same with its
// own.
SceneObject* SceneBuilder::build(const json& desc, SceneObject* parent, Context& ctx,
                                 const std::string& pointer) {
  if (!desc.is_object()) return fail(ctx, pointer, "an object is a JSON object"), nullptr;
  SceneObject* o = nullptr;
  bool fromPrefab = false;
  if (desc.contains("prefab")) {
    const json& p = desc["prefab"];
    if (!p.is_string()) return fail(ctx, pointer + "/prefab", "wants a prefab name"), nullptr;
    const std::string name = p.get<std::string>();
    if (std::find(ctx.prefabStack.begin(), ctx.prefabStack.end(), name) != ctx.prefabStack.end())
      return fail(ctx, pointer + "/prefab", "prefab \"" + name + "\" uses itself"), nullptr;
    std::string why;
    const json* base = scene_.prefabs().find(name, &why);
    if (!base) return fail(ctx, pointer + "/prefab", why), nullptr;
    // The stack is copied, so it lists just the prefabs that enclose this spot. Two siblings may
    // both use "hero"; only a prefab inside itself is a cycle.
    Context sub{scene_.prefabs().fileOf(name), ctx.prefabStack};
    sub.prefabStack.push_back(name);
    // The pointer starts again at "" because messages from here on speak of the prefab's file.
    o = build(*base, parent, sub, "");
    if (!o) return nullptr;
    fromPrefab = true;
  } else {
    o = scene_.createObject("", parent);
  }
  if (!applyObjectKeys(*o, desc, ctx, pointer, fromPrefab)) {
    scene_.destroyNow(*o);
    return nullptr;
  }
  return o;
}

// nlohmann::json keeps object keys sorted, so they are applied in alphabetical order ("children"
// before "components"), whatever their order in the file.
bool SceneBuilder::applyObjectKeys(SceneObject& o, const json& desc, Context& ctx,
                                   const std::string& pointer, bool fromPrefab) {
  // Components a prefab brought, each open to one override by type.
  std::vector<Component*> inherited;
  // Taken before any key is applied, so components added by this description are never matched as
  // inherited.
  if (fromPrefab)
    for (const auto& c : o.components()) inherited.push_back(c.get());
  for (const auto& [key, v] : desc.items()) {
    const std::string at = pointer + "/" + key;
    if (key == "prefab") continue;
    if (key == "name" || key == "tag" || key == "layer") {
      if (!v.is_string()) return fail(ctx, at, "wants a text");
      (key == "name" ? o.name : key == "tag" ? o.tag : o.layer) = v.get<std::string>();
    } else if (key == "active") {
      if (!v.is_boolean()) return fail(ctx, at, "wants true or false");
      o.SetActive(v.get<bool>());
    } else if (key == "pos") {
      // With [x, y] alone a prefab's z survives: a prefab at z 5 given "pos": [1, 2] ends at (1,
      // 2, 5). A blank object gets z 0.
      float p[3] = {0, 0, fromPrefab ? o.transform().localPosition.z : 0};
      if (!readNumbers(v, 2, 3, p)) return fail(ctx, at, "wants [x, y] or [x, y, z]");
      o.transform().localPosition = {p[0], p[1], p[2]};
    } else if (key == "rot") {
      if (!v.is_number()) return fail(ctx, at, "wants degrees");
      o.transform().localRotation = v.get<float>();
    } else if (key == "scale") {
      float s[2] = {1, 1};
      if (!readNumbers(v, 2, 2, s)) return fail(ctx, at, "wants [sx, sy]");
      o.transform().localScale = {s[0], s[1]};
    } else if (key == "components") {
      if (!v.is_array()) return fail(ctx, at, "wants a list of components");
      for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string cat = at + "/" + std::to_string(i);
        const json& c = v[i];
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          return fail(ctx, cat + "/type", "a component needs a \"type\"");
        const std::string type = c["type"].get<std::string>();
        Component* target = nullptr;
        auto it = std::find_if(inherited.begin(), inherited.end(),
                               [&](Component* k) { return type == k->className(); });
        if (it != inherited.end()) {
          target = *it;
          // Each inherited component is overridden once. If the prefab has one Sprite and the list
          // names two, the first changes it and the second is added as new.
          inherited.erase(it);
        } else {
          std::unique_ptr<Component> made = ComponentRegistry::instance().create(type);
          if (!made) return fail(ctx, cat + "/type", "unknown component type \"" + type + "\"");
          target = o.attach(std::move(made));
        }
        if (!applyComponent(*target, c, ctx, cat)) return false;
      }
    } else if (key == "children") {
      if (!v.is_array()) return fail(ctx, at, "wants a list of objects");
      // ctx is passed on as it is, so a child naming the prefab it is written in also counts as a
      // cycle.
      for (std::size_t i = 0; i < v.size(); ++i)
        if (!build(v[i], &o, ctx, at + "/" + std::to_string(i))) return false;
    } else {
      return fail(ctx, at, "unknown key");
    }
  }
  return true;
}

bool SceneBuilder::applyComponent(Component& c, const json& desc, Context& ctx,
                                  const std::string& pointer) {
  for (const auto& [key, v] : desc.items()) {
    const std::string at = pointer + "/" + key;
    if (key == "type") continue;
    if (key == "enabled") {
      if (!v.is_boolean()) return fail(ctx, at, "wants true or false");
      c.setEnabled(v.get<bool>());
      continue;
    }
    if (!applyField(c, key, v, ctx, at)) return false;
  }
  return true;
}

bool SceneBuilder::applyField(Component& c, const std::string& name, const json& v, Context& ctx,
                              const std::string& pointer) {
  const FieldInfo* f = findField(c.fields(), name);
  if (!f) return fail(ctx, pointer, std::string(c.className()) + " has no field " + name);
  // The target may stand later in the file, so only the path is checked and queued now.
  if (f->kind == ValueKind::Object) {
    auto isPath = [](const json& p) { return p.is_null() || p.is_string(); };
    auto pathOf = [](const json& p) { return p.is_null() ? std::string() : p.get<std::string>(); };
    if (f->length == 0) {
      if (!isPath(v)) return fail(ctx, pointer, "wants a path to an object");
      // The message prefix is made into text here, since ctx is gone by the time the path is
      // resolved.
      pending_.push_back({&c, name, 0, pathOf(v), ctx.file + ": " + pointer});
      return true;
    }
    // A shorter list is fine: two paths for a row of four queue elements 0 and 1 and leave the
    // others alone.
    if (!v.is_array() || v.size() > static_cast<std::size_t>(f->length))
      return fail(ctx, pointer, "wants a list of at most " + std::to_string(f->length) + " paths");
    for (std::size_t i = 0; i < v.size(); ++i) {
      const std::string at = pointer + "/" + std::to_string(i);
      if (!isPath(v[i])) return fail(ctx, at, "wants a path to an object");
      pending_.push_back({&c, name, static_cast<int>(i), pathOf(v[i]), ctx.file + ": " + at});
    }
    return true;
  }
  const std::string bad = "bad value " + describe(v) + " for " + c.className() + "." + name;
  if (f->length > 0) {
    if (!v.is_array() || v.size() > static_cast<std::size_t>(f->length))
      return fail(ctx, pointer, "wants a list of at most " + std::to_string(f->length) + " values");
    for (std::size_t i = 0; i < v.size(); ++i) {
      auto text = toText(v[i], f->kind);
      // Fails either when the JSON type does not suit the kind or when the field cannot read the
      // text.
      if (!text || !f->set(&c, static_cast<int>(i), *text))
        return fail(ctx, pointer + "/" + std::to_string(i), bad);
    }
    return true;
  }
  auto text = toText(v, f->kind);
  if (!text || !f->set(&c, 0, *text)) return fail(ctx, pointer, bad);
  return true;
}

// Stops at the first reference that fails and leaves the queue as it is; the callers then empty it
// through discard.
bool SceneBuilder::resolvePending() {
  for (const PendingRef& r : pending_) {
    // Not null: applyField found the same field by the same lookup before queueing it.
    const FieldInfo* f = findField(r.component->fields(), r.field);
    SceneObject* target = nullptr;
    bool found = true;
    if (!r.path.empty() && r.path.front() == '/' && !scope_.empty()) {
      // A scene file's absolute paths name its own objects, not those of the scene it replaces.
      std::string_view rest = r.path;
      while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
      const auto slash = rest.find('/');
      // "/World/Deokki/img" splits into "World" and "Deokki/img"; "/World" has no second slash and
      // leaves `below` empty.
      const std::string_view first = rest.substr(0, slash);
      const std::string_view below = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
      target = nullptr;
      // Roots may share a name, so the search goes on until one of them also has the rest of the
      // path.
      for (SceneObject* root : scope_)
        if (root->name == first && (target = root->Find(below))) break;
      found = target != nullptr;
    } else {
      found = resolveReference(*r.component, r.path, target);
    }
    if (!found) {
      if (error_.empty()) error_ = r.where + ": no object at \"" + r.path + "\"";
      return false;
    }
    // The object exists, but the field may want a component that it does not hold.
    if (!f->retarget(r.component, r.index, target)) {
      if (error_.empty())
        error_ = r.where + ": \"" + r.path + "\" lacks the component " + r.component->className() +
                 "." + r.field + " refers to";
      return false;
    }
  }
  pending_.clear();
  return true;
}

}  // namespace zb
