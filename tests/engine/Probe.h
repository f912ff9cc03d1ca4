// A component that writes down every hook it sees, for tests of the engine's order of calls.
#pragma once

#include <array>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Scene.h"

namespace zb::test {

// Its fields cover the kinds a scene file can set: text, whole number, fraction, fixed array, and
// references to an object, to a component and to a row of objects.
class Probe : public Component {
 public:
  const char* className() const override { return "Probe"; }
  const FieldList& fields() const override;
  const OpList& ops() const override;

  static std::vector<std::string>& log();

  // Read when a line is written, so a hook that runs before the label is set logs as "p".
  std::string label = "p";
  int count = 0;
  float speed = 0;
  std::array<int, 3> slots{0, 0, 0};
  // The probe doesn't own what target, partner and rows point at; an empty path sets them to null.
  SceneObject* target = nullptr;
  Probe* partner = nullptr;
  std::array<SceneObject*, 2> rows{};

  // The frame number after "@" lets a test check when the call came, not just that it came.
  void Ping() { ++count; log().push_back(label + ":Ping@" + std::to_string(scene().time().frameCount)); }
  void Say(std::string word) { log().push_back(label + ":Say " + word); }
  int Count() const { return count; }

 protected:
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override { note("Update"); }
  void LateUpdate() override { note("LateUpdate"); }
  void FixedUpdate() override { note("FixedUpdate"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
  // Logged as "Pause" or "Resume", so logOf must be asked for those and not for the method's name.
  void OnApplicationPause(bool paused) override { note(paused ? "Pause" : "Resume"); }
  void OnTriggerEnter2D(Collider& other) override;
  void OnTriggerExit2D(Collider& other) override;

 private:
  void note(const char* hook) { log().push_back(label + ":" + hook); }
};

// Only the hooks named (e.g. {"Awake", "OnEnable"}) from the log.
std::vector<std::string> logOf(std::initializer_list<const char*> hooks);

}  // namespace zb::test
