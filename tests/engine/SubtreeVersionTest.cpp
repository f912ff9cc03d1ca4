// The cheap check of finds by child path: an object's subtree version moves on for changes at
// or below it that a find could see, and for nothing else.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Collider.h"
#include "engine/Scene.h"

namespace zb::test {
namespace {

TEST(SubtreeVersion, MovesOnForAddsRemovalsMovesAndRenamesAtOrBelowOnly) {
  // The tree: r with children a (child a1) and b.
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    bool r, a, a1, b;  // whose version moves on
  } cases[] = {
      {"a child added below a1", [](Scene& s) { s.createObject("new", s.find("r/a/a1")); }, true, true, true, false},
      {"a1 renamed", [](Scene& s) { s.find("r/a/a1")->name = "renamed"; }, true, true, true, false},
      {"a1's name added to", [](Scene& s) { s.find("r/a/a1")->name += "(Clone)"; }, true, true, true, false},
      {"a1 moved under b", [](Scene& s) { s.find("r/a/a1")->setParent(s.find("r/b")); }, true, true, false, true},
      {"b removed", [](Scene& s) { s.Destroy(s.find("r/b")); s.step(0); }, true, false, false, false},
      {"b hidden and shown", [](Scene& s) { s.find("r/b")->SetActive(false); s.find("r/b")->SetActive(true); },
       false, false, false, false},
      {"a component added to a1", [](Scene& s) { s.find("r/a/a1")->AddComponent<Collider>(); }, false, false, false, false},
      {"another root added", [](Scene& s) { s.createObject("other"); }, false, false, false, false},
      {"a copy of a1's name renamed", [](Scene& s) {
         ObjectName copy = s.find("r/a/a1")->name;
         copy = "elsewhere";
       }, false, false, false, false},
  };
  for (const Case& c : cases) {
    Scene scene;
    SceneObject* r = scene.createObject("r");
    SceneObject* a = scene.createObject("a", r);
    SceneObject* a1 = scene.createObject("a1", a);
    SceneObject* b = scene.createObject("b", r);
    const std::uint64_t was[] = {r->subtreeVersion(), a->subtreeVersion(), a1->subtreeVersion(), b->subtreeVersion()};
    c.change(scene);
    EXPECT_EQ(r->subtreeVersion() != was[0], c.r) << c.what << ": r";
    EXPECT_EQ(a->subtreeVersion() != was[1], c.a) << c.what << ": a";
    EXPECT_EQ(a1->subtreeVersion() != was[2], c.a1) << c.what << ": a1";
    if (c.what != std::string("b removed")) {
      EXPECT_EQ(b->subtreeVersion() != was[3], c.b) << c.what << ": b";
    }
  }
}

}  // namespace
}  // namespace zb::test
