/*
 * Gives the probe its log, its tables of fields and operations and its trigger hooks, and
 * registers it so that scene files can name it as a type. Hooks and operations append lines such
 * as "a:Awake" to one log shared by all probes, and logOf reads it back filtered by hook. The log
 * outlives any scene, so a test clears it before comparing.
 */
#include "Probe.h"

#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"

namespace zb::test {

// Built on first use and returned by reference, so callers can clear it in place. Lines of
// different probes stand in call order.
std::vector<std::string>& Probe::log() {
  static std::vector<std::string> entries;
  return entries;
}

// Built once for all probes: the entries are member pointers, not values. The names are the keys
// used in scene files, and addRef entries are written as paths.
const FieldList& Probe::fields() const {
  static const FieldList list = FieldTable<Probe>()
                                    .add("label", &Probe::label)
                                    .add("count", &Probe::count)
                                    .add("speed", &Probe::speed)
                                    .add("slots", &Probe::slots)
                                    .addRef("target", &Probe::target)
                                    .addRef("partner", &Probe::partner)
                                    .addRef("rows", &Probe::rows)
                                    .list();
  return list;
}

// SendMessage reaches only the operations listed here. The member's parameters set the argument
// count, so Say takes one.
const OpList& Probe::ops() const {
  static const OpList list = OpTable<Probe>()
                                 .add("Ping", &Probe::Ping)
                                 .add("Say", &Probe::Say)
                                 .add("Count", &Probe::Count)
                                 .list();
  return list;
}

void Probe::OnTriggerEnter2D(Collider& other) {
  log().push_back(label + ":Enter " + other.gameObject().name);
}
void Probe::OnTriggerExit2D(Collider& other) {
  log().push_back(label + ":Exit " + other.gameObject().name);
}

// Returns whole lines in log order, whatever the order of the hooks given.
std::vector<std::string> logOf(std::initializer_list<const char*> hooks) {
  std::vector<std::string> out;
  for (const auto& line : Probe::log()) {
    // Splits at the first colon, so a label must not contain one.
    const auto colon = line.find(':');
    const std::string hook = line.substr(colon + 1);
    // Matches the bare hook ("Awake"), a hook with a frame ("Ping@12") or one with a word ("Say
    // hi"). Asking for the "@" or space keeps a hook from matching a longer name that begins with
    // it.
    for (const char* h : hooks)
      if (hook == h || hook.rfind(std::string(h) + "@", 0) == 0 || hook.rfind(std::string(h) + " ", 0) == 0)
        out.push_back(line);
  }
  return out;
}

// Without this, a component of "type": "Probe" in a scene file would be an unknown type.
ZB_REGISTER_COMPONENT(Probe);

}  // namespace zb::test
