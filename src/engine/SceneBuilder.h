// Builds scene objects from scene and prefab files.
//
// A scene, assets/scenes/NAME.json, is {"objects": [OBJECT, ...]}; a prefab,
// assets/prefabs/NAME.json, is one OBJECT:
//   { "name": "Deokki", "tag": "deokki", "active": true, "layer": "UI",
//     "pos": [x, y] | [x, y, z], "rot": degrees, "scale": [sx, sy],
//     "prefab": "hero",
//     "components": [ {"type": "TouchManager", "enabled": true, "FIELD": VALUE, ...}, ... ],
//     "children": [ OBJECT, ... ] }
// Every key is optional. With "prefab", the object starts as that prefab's object; its own keys
// then override name / tag / active / layer / pos / rot / scale, its components merge by type
// (a type the prefab has: these settings override; a new type: added) and its children are
// appended. Prefabs may use prefabs, but not themselves.
//
// Component settings are the component's fields (Component::fields) by name: numbers, bools and
// texts as JSON values, fixed-size arrays as lists, and a JSON list or object given to a text
// field as its JSON text (the Animator's clips). A reference field (kind Object) takes a path:
// "/World/Deokki" from the roots, "kan/img" or "../hud" from the object holding the component,
// or null / "" for none. References are resolved once the whole file is built.
//
// Building holds the life-cycle hooks: Awake and OnEnable run when the whole file has been built
// and every setting applied. A fault (unreadable file, unknown key, type or field, a value that
// does not read, a path that names nothing, a prefab cycle) fails the whole build, leaves the
// scene as it was, and reports "FILE: /json/pointer: what".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace zb {

class Component;
class Scene;
class SceneObject;

class SceneBuilder {
 public:
  explicit SceneBuilder(Scene& scene) : scene_(scene) {}

  // The objects of a scene file, as new roots after the existing ones. The new roots' hooks
  // have not run yet: the caller wakes them with Scene::wake.
  bool buildScene(const std::string& file, std::vector<SceneObject*>& roots, std::string* error);
  // One object from a prefab name, under `parent` (nullptr: a root); hooks not run yet.
  SceneObject* buildPrefab(std::string_view prefab, SceneObject* parent, std::string* error);
  // One object from a description; `file` names where it came from in messages.
  SceneObject* buildObject(const nlohmann::json& object, SceneObject* parent,
                           const std::string& file, std::string* error);

 private:
  struct PendingRef {
    Component* component;
    std::string field;
    int index;  // the element of a row of references; 0 for a single one
    std::string path;
    std::string where;  // "FILE: /pointer"
  };
  struct Context {
    std::string file;
    std::vector<std::string> prefabStack;
  };

  SceneObject* build(const nlohmann::json& object, SceneObject* parent, Context& ctx,
                     const std::string& pointer);
  bool applyObjectKeys(SceneObject& object, const nlohmann::json& desc, Context& ctx,
                       const std::string& pointer, bool fromPrefab);
  bool applyComponent(Component& component, const nlohmann::json& desc, Context& ctx,
                      const std::string& pointer);
  bool applyField(Component& component, const std::string& field, const nlohmann::json& value,
                  Context& ctx, const std::string& pointer);
  bool resolvePending();
  bool fail(const Context& ctx, const std::string& pointer, const std::string& what);
  void discard(std::vector<SceneObject*>& built);
  // One object just built, kept once its references resolve; else removed, *error set.
  SceneObject* keepOrDiscard(SceneObject* o, std::string* error);

  Scene& scene_;
  std::vector<PendingRef> pending_;
  std::vector<SceneObject*> scope_;  // a scene file's own roots, while resolving its paths
  std::string error_;
};

}  // namespace zb
