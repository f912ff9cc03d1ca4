// A component of the fixture scene (tests/app/fixtures) that shows what the console and the
// session did to the game.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "state/GameVar.h"

// Tests read the probe in two ways: through a pointer found in the scene, or through console lines
// such as get ConsoleProbe.ticks. The second way goes by the strings in the two tables below, so
// renaming an entry breaks the lines that use it.
class ConsoleProbe : public zb::Component {
 public:
  const char* className() const override { return "ConsoleProbe"; }
  const zb::FieldList& fields() const override {
    // Built on the first call and shared by later ones. The table holds pointers to members, not
    // values, so one list serves whichever instance it is applied to.
    static const zb::FieldList list = zb::FieldTable<ConsoleProbe>()
                                          .add("count", &ConsoleProbe::count)
                                          .add("ticks", &ConsoleProbe::ticks)
                                          .add("frames", &ConsoleProbe::frames)
                                          .add("touches", &ConsoleProbe::touches)
                                          .add("bumps", &ConsoleProbe::bumps)
                                          .add("caption", &ConsoleProbe::caption)
                                          .add("speed", &ConsoleProbe::speed)
                                          .add("lastX", &ConsoleProbe::lastX)
                                          .add("lastY", &ConsoleProbe::lastY)
                                          .add("pauses", &ConsoleProbe::pauses)
                                          .add("focuses", &ConsoleProbe::focuses)
                                          .add("paused", &ConsoleProbe::paused)
                                          .add("focused", &ConsoleProbe::focused)
                                          .addRef("panel", &ConsoleProbe::panel)
                                          .addRef("blanket", &ConsoleProbe::blanket)
                                          .addRef("list", &ConsoleProbe::list)
                                          .addRef("rows", &ConsoleProbe::rows)
                                          .list();
    return list;
  }
  const zb::OpList& ops() const override {
    static const zb::OpList list = zb::OpTable<ConsoleProbe>()
                                       .add("Add", &ConsoleProbe::Add)
                                       .add("Bump", &ConsoleProbe::Bump)
                                       .add("Say", &ConsoleProbe::Say)
                                       .add("Hide", &ConsoleProbe::Hide)
                                       .add("Blanket", &ConsoleProbe::Blanket)
                                       .add("Tick", &ConsoleProbe::Tick)
                                       .add("Quit", &ConsoleProbe::Quit)
                                       .list();
    return list;
  }

  // ConsoleTest reads count as 3 in a fresh game, so the fixture scene supplies that value over
  // this 0.
  int count = 0, ticks = 0, frames = 0, touches = 0, bumps = 0;
  std::string caption;
  // ConsoleTest expects this to print as 1.081, without the extra digits a float shows when
  // widened to double.
  float speed = 1.081f, lastX = 0, lastY = 0;
  int pauses = 0, focuses = 0;
  bool paused = false, focused = true;
  zb::SceneObject* panel = nullptr;
  zb::SceneObject* blanket = nullptr;
  zb::SceneObject* list = nullptr;
  // Console lines address the elements as rows[0] and rows[1]; rows[2] and a bare rows are errors
  // in ConsoleTest.
  std::array<zb::Label*, 2> rows{};

  int Add(int a, int b) { return a + b; }
  void Bump() { ++bumps; }
  void Say(std::string text) { caption = std::move(text); }
  void Hide() { panel->SetActive(false); }
  void Blanket() { blanket->SetActive(true); }
  void Tick() { ++ticks; }
  void Quit() { scene().requestQuit(); }

 protected:
  // The first tick comes after 0.5 s and the next ones every 0.5 s, so 1 s of game time gives 2
  // ticks and 1.5 s gives 3.
  void OnEnable() override { InvokeRepeating("Tick", 0.5, 0.5); }
  void Update() override {
    ++frames;
    for (const auto& t : scene().input().touches())
      if (t.phase == zb::TouchPhase::Began) {
        // Counting the Began phase alone makes a held finger count once. Touches that begin in the
        // same frame each count, and lastX and lastY keep the last one.
        ++touches;
        lastX = t.position.x;
        lastY = t.position.y;
      }
  }
  void OnApplicationPause(bool p) override {
    // Counts notifications of both kinds, so a pause followed by a resume adds 2; paused tells
    // which came last.
    ++pauses;
    paused = p;
  }
  void OnApplicationFocus(bool f) override {
    ++focuses;
    focused = f;
  }
  // The game saves when the application quits; the probe stands in for that here.
  void OnApplicationQuit() override { GameVar.Save(); }
};
