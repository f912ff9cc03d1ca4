// Scene and prefab files: building, prefab overrides, references, and faults named by place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "Probe.h"
#include "engine/Button.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "support/TempDir.h"

namespace zb::test {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh scene and its own temporary asset directory, laid out as the loader
// expects: loadSceneNow("s") reads scenes/s.json and a prefab "hero" is prefabs/hero.json.
struct SceneFiles : ::testing::Test {
  Scene scene;
  zb::testing::TempDir made;
  // Members are initialised in the order declared, so this must stay below made.
  const fs::path dir{made.path()};
  void SetUp() override {
    // The log is static and still holds what earlier tests wrote.
    Probe::log().clear();
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "prefabs");
    scene.setAssetDir(dir.string());
  }
  // The stream closes at the end of the statement, so the file is complete before a load reads it.
  // Writing the same path again replaces the old text, which the staging tests rely on.
  void write(const std::string& rel, const std::string& text) {
    std::ofstream(dir / rel) << text;
  }
  std::string file(const std::string& rel) { return (dir / rel).string(); }
};

TEST_F(SceneFiles, BuildsTreeTransformsAndSettings) {
  write("scenes/s.json", R"({"objects": [
    {"name": "World", "tag": "world", "pos": [1, 2, 3], "rot": 90, "scale": [2, 0.5],
     "children": [
       {"name": "Deokki", "active": false, "layer": "UI",
        "components": [{"type": "Probe", "label": "hero", "count": 7, "speed": 1.5,
                        "slots": [4, 5]}]}]}]})");
  std::string error;
  ASSERT_TRUE(scene.loadSceneNow("s", &error)) << error;
  SceneObject* world = scene.find("/World");
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->tag, "world");
  EXPECT_EQ(world->transform().localPosition, (Vec3{1, 2, 3}));
  EXPECT_EQ(world->transform().localRotation, 90);
  EXPECT_EQ(world->transform().localScale, (Vec2{2, 0.5f}));
  // A path from the top works with or without the leading slash, and find also reaches inactive
  // objects.
  SceneObject* deokki = scene.find("World/Deokki");
  ASSERT_NE(deokki, nullptr);
  EXPECT_FALSE(deokki->activeSelf());
  EXPECT_EQ(deokki->layer, "UI");
  auto* p = deokki->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->label, "hero");
  EXPECT_EQ(p->count, 7);
  EXPECT_EQ(p->speed, 1.5f);
  // The file gives two of the three elements; the third keeps its default of 0.
  EXPECT_EQ(p->slots, (std::array<int, 3>{4, 5, 0}));
  EXPECT_EQ(scene.sceneName(), "s");
  EXPECT_TRUE(Probe::log().empty());  // inactive: not awoken
}

TEST_F(SceneFiles, HooksRunAfterEverySettingIsApplied) {
  write("scenes/s.json", R"({"objects": [{"name": "a", "components": [{"type": "Probe", "label": "set"}]},
                                          {"name": "b", "components": [{"type": "Probe", "label": "also"}]}]})");
  ASSERT_TRUE(scene.loadSceneNow("s"));
  // The lines carry the labels from the file, not the default "p", so the fields were set before
  // Awake ran. Each object gets its Awake and OnEnable together before the next object's turn.
  EXPECT_EQ(Probe::log(), (std::vector<std::string>{"set:Awake", "set:OnEnable", "also:Awake", "also:OnEnable"}));
}

TEST_F(SceneFiles, PrefabOverridesMergeComponentsAndAppendChildren) {
  // The first instance overrides parts of the prefab and the second takes it as it is, so the test
  // sees both the merge and whether it leaks from one into the other.
  write("prefabs/hero.json", R"({"name": "Hero", "tag": "hero", "pos": [5, 6, 7],
    "components": [{"type": "Probe", "label": "base", "count": 1},
                   {"type": "Collider", "width": 10, "height": 20}],
    "children": [{"name": "kan"}]})");
  write("scenes/s.json", R"({"objects": [
    {"prefab": "hero", "name": "Deokki", "pos": [1, 2],
     "components": [{"type": "Probe", "count": 9}, {"type": "Image", "fill": 0.5}],
     "children": [{"name": "extra"}]},
    {"prefab": "hero"}]})");
  std::string error;
  ASSERT_TRUE(scene.loadSceneNow("s", &error)) << error;
  SceneObject* d = scene.find("Deokki");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->tag, "hero");                                     // from the prefab
  EXPECT_EQ(d->transform().localPosition, (Vec3{1, 2, 7}));     // x, y overridden; z kept
  ASSERT_EQ(d->GetComponents<Probe>().size(), 1u);               // same type: merged
  // The instance gives only count, so the label still comes from the prefab: merging goes field by
  // field.
  EXPECT_EQ(d->GetComponent<Probe>()->label, "base");
  EXPECT_EQ(d->GetComponent<Probe>()->count, 9);
  EXPECT_EQ(d->GetComponent<Collider>()->width, 10);
  ASSERT_NE(d->GetComponent<Image>(), nullptr);                  // new type: added
  EXPECT_EQ(d->GetComponent<Image>()->fill, 0.5f);
  ASSERT_EQ(d->children().size(), 2u);
  // The prefab's own children come first, and the instance's are added after them.
  EXPECT_EQ(d->children()[0]->name, "kan");
  EXPECT_EQ(d->children()[1]->name, "extra");
  // The untouched instance is the prefab as written, unaffected by the first one's overrides.
  SceneObject* plain = scene.find("Hero");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetComponent<Probe>()->count, 1);
  EXPECT_EQ(plain->children().size(), 1u);
}

TEST_F(SceneFiles, ReferencesResolveAfterTheWholeFileByAbsoluteAndRelativePaths) {
  // The button names /Later, which stands further down the file, so its reference can't be
  // resolved while objects are still being read. Relative paths start at the object that holds the
  // component: "../side" goes from btn up to UI and down to side, while "kan/img" goes down from
  // side itself.
  write("scenes/s.json", R"({"objects": [
    {"name": "UI", "children": [
      {"name": "btn", "components": [
        {"type": "Collider"},
        {"type": "Button", "target": "/Later", "message": "Ping"},
        {"type": "Probe", "label": "ui", "target": "../side", "partner": "/Later/inner"}]},
      {"name": "side", "children": [{"name": "kan", "children": [{"name": "img"}]}],
       "components": [{"type": "Probe", "label": "side", "target": "kan/img", "partner": null}]}]},
    {"name": "Later", "children": [{"name": "inner", "components": [{"type": "Probe", "label": "in"}]}]}]})");
  std::string error;
  ASSERT_TRUE(scene.loadSceneNow("s", &error)) << error;
  auto* button = scene.find("UI/btn")->GetComponent<Button>();
  EXPECT_EQ(button->target, scene.find("Later"));
  auto* ui = scene.find("UI/btn")->GetComponent<Probe>();
  EXPECT_EQ(ui->target, scene.find("UI/side"));
  // For a component reference the path names the object, and the loader takes the Probe on it.
  EXPECT_EQ(ui->partner, scene.find("Later/inner")->GetComponent<Probe>());
  auto* side = scene.find("UI/side")->GetComponent<Probe>();
  EXPECT_EQ(side->target, scene.find("UI/side/kan/img"));
  EXPECT_EQ(side->partner, nullptr);
  // Read back, a reference is the object's path.
  const FieldInfo* f = findField(ui->fields(), "partner");
  EXPECT_EQ(f->get(ui, 0), "/Later/inner");
  // A null in the file reads back as the empty text.
  EXPECT_EQ(findField(side->fields(), "partner")->get(side, 0), "");
}

TEST_F(SceneFiles, ReloadingPointsReferencesAtTheNewObjects) {
  write("scenes/s.json", R"({"objects": [
    {"name": "A", "components": [{"type": "Probe", "target": "/B"}]}, {"name": "B"}]})");
  ASSERT_TRUE(scene.loadSceneNow("s"));
  // The second load destroys the first A and B and builds new ones, so a pointer kept from the
  // first load would not equal the new B.
  ASSERT_TRUE(scene.loadSceneNow("s"));
  // Two roots, not four: a load replaces the scene's objects and doesn't add to them.
  ASSERT_EQ(scene.roots().size(), 2u);
  EXPECT_EQ(scene.find("A")->GetComponent<Probe>()->target, scene.find("B"));
}

TEST_F(SceneFiles, LoadSceneRequestedInFrameHappensAtItsEnd) {
  write("scenes/next.json", R"({"objects": [{"name": "N"}]})");
  scene.createObject("old");
  scene.LoadScene("next");
  // LoadScene only notes the request. The old objects stay until the step is over, so code running
  // in the frame can still use them.
  EXPECT_NE(scene.find("old"), nullptr);
  scene.step(0.1f);
  EXPECT_EQ(scene.find("old"), nullptr);
  EXPECT_NE(scene.find("N"), nullptr);
}

TEST_F(SceneFiles, FaultsNameTheFileAndThePlaceAndLeaveTheSceneAlone) {
  // The two prefabs use each other. Loading loop opens loop2, which asks for loop again, so the
  // fault is placed in loop2.json, where the circle closes.
  write("prefabs/loop.json", R"({"prefab": "loop2"})");
  write("prefabs/loop2.json", R"({"prefab": "loop"})");
  write("prefabs/badpart.json", R"({"name": "x", "components": [{"type": "Probe", "count": "many"}]})");
  // The expected text gives the file and then the path to the fault, with list positions counted
  // from 0: /objects/0/components/0/slots/1 is the second slot of the first component of the first
  // object. Where it ends in ": ", only the place is fixed and the wording after it is free.
  struct Case {
    const char* what;
    std::string text;  // the scene file; empty: no file at all
    std::string expect;
  } cases[] = {
      {"missing file", "", "s.json: cannot be read"},
      {"not JSON", "{\"objects\": [", "s.json: not JSON"},
      {"not an object", "[1, 2]", "s.json: /: "},
      {"objects not a list", R"({"objects": 3})", "s.json: /objects: "},
      {"unknown top key", R"({"objects": [], "x": 1})", "s.json: /x: unknown key"},
      {"object not an object", R"({"objects": [{}, 5]})", "s.json: /objects/1: "},
      {"unknown object key", R"({"objects": [{"nmae": "a"}]})", "s.json: /objects/0/nmae: unknown key"},
      {"bad pos", R"({"objects": [{"pos": [1]}]})", "s.json: /objects/0/pos: "},
      {"bad active", R"({"objects": [{"active": "yes"}]})", "s.json: /objects/0/active: "},
      {"component without type", R"({"objects": [{"components": [{"count": 1}]}]})",
       "s.json: /objects/0/components/0/type: "},
      {"unknown type", R"({"objects": [{"components": [{"type": "Nope"}]}]})",
       "s.json: /objects/0/components/0/type: unknown component type \"Nope\""},
      {"unknown field", R"({"objects": [{"components": [{"type": "Probe", "cnt": 1}]}]})",
       "s.json: /objects/0/components/0/cnt: Probe has no field cnt"},
      {"int field given a fraction", R"({"objects": [{"components": [{"type": "Probe", "count": 1.5}]}]})",
       "s.json: /objects/0/components/0/count: bad value"},
      {"bool given to a number", R"({"objects": [{"components": [{"type": "Probe", "speed": true}]}]})",
       "s.json: /objects/0/components/0/speed: bad value"},
      {"array too long", R"({"objects": [{"components": [{"type": "Probe", "slots": [1,2,3,4]}]}]})",
       "s.json: /objects/0/components/0/slots: "},
      {"array element", R"({"objects": [{"components": [{"type": "Probe", "slots": [1, "x"]}]}]})",
       "s.json: /objects/0/components/0/slots/1: bad value"},
      {"deep child", R"({"objects": [{"children": [{}, {"children": [{"rot": "x"}]}]}]})",
       "s.json: /objects/0/children/1/children/0/rot: "},
      {"reference to nothing", R"({"objects": [{"components": [{"type": "Probe", "target": "/Gone"}]}]})",
       "s.json: /objects/0/components/0/target: no object at \"/Gone\""},
      {"reference lacks component", R"({"objects": [{"name": "a", "components": [{"type": "Probe", "partner": "/a/b"}], "children": [{"name": "b"}]}]})",
       "s.json: /objects/0/components/0/partner: \"/a/b\" lacks the component"},
      {"reference not a text", R"({"objects": [{"components": [{"type": "Probe", "target": 3}]}]})",
       "s.json: /objects/0/components/0/target: "},
      {"row of references too long", R"({"objects": [{"components": [{"type": "Probe", "rows": ["", "", ""]}]}]})",
       "s.json: /objects/0/components/0/rows: "},
      {"row element to nothing", R"({"objects": [{"components": [{"type": "Probe", "rows": ["", "/Gone"]}]}]})",
       "s.json: /objects/0/components/0/rows/1: no object at \"/Gone\""},
      {"row element not a text", R"({"objects": [{"components": [{"type": "Probe", "rows": [3]}]}]})",
       "s.json: /objects/0/components/0/rows/0: "},
      {"missing prefab", R"({"objects": [{"prefab": "nothing"}]})", "s.json: /objects/0/prefab: "},
      {"prefab cycle", R"({"objects": [{"prefab": "loop"}]})", "loop2.json: /prefab: prefab \"loop\" uses itself"},
      {"fault inside a prefab", R"({"objects": [{"prefab": "badpart"}]})",
       "badpart.json: /components/0/count: bad value"},
  };
  // Stands for a scene already running when a load fails. Its probe would log an OnDestroy if the
  // load tore it down.
  scene.createObject("kept")->AddComponent<Probe>();
  for (const Case& c : cases) {
    // Removes the previous case's file, so that an empty text really means no file. In the first
    // round there is nothing to remove, which is not an error.
    fs::remove(dir / "scenes/s.json");
    if (!c.text.empty()) write("scenes/s.json", c.text);
    // Cleared after the kept object was made, so any line found below comes from the failed load.
    Probe::log().clear();
    std::string error;
    EXPECT_FALSE(scene.loadSceneNow("s", &error)) << c.what;
    // Searched for as a part of the message, because the temporary directory's path may stand
    // before the file name.
    EXPECT_NE(error.find(c.expect), std::string::npos) << c.what << ": " << error;
    // The same message stays readable from the scene, for callers that pass no error string.
    EXPECT_EQ(scene.lastLoadError(), error) << c.what;
    ASSERT_EQ(scene.roots().size(), 1u) << c.what;  // nothing half-built is left behind
    EXPECT_EQ(scene.roots()[0]->name, "kept") << c.what;
    EXPECT_TRUE(Probe::log().empty()) << c.what;  // no hooks ran, none for the kept object
  }
}

TEST_F(SceneFiles, RuntimePrefabInstanceAndItsFaults) {
  write("prefabs/coin.json", R"({"name": "coin", "components": [{"type": "Probe", "label": "coin"}]})");
  SceneObject* parent = scene.createObject("parent");
  std::string error;
  SceneObject* c = scene.Instantiate("coin", parent, &error);
  ASSERT_NE(c, nullptr) << error;
  EXPECT_EQ(c->parent(), parent);
  EXPECT_EQ(c->name, "coin(Clone)");
  // The hooks have already run when Instantiate returns, and with the prefab's label in place.
  EXPECT_EQ(Probe::log(), (std::vector<std::string>{"coin:Awake", "coin:OnEnable"}));
  // Refused for the name itself: a prefab name may not climb out of the prefabs directory. The
  // message differs from that of a well-formed name with no file, checked next.
  EXPECT_EQ(scene.Instantiate("../scenes/x", nullptr, &error), nullptr);
  EXPECT_NE(error.find("bad prefab name"), std::string::npos) << error;
  EXPECT_EQ(scene.Instantiate("none", nullptr, &error), nullptr);
  EXPECT_NE(error.find("none.json: cannot be read"), std::string::npos) << error;
  EXPECT_EQ(parent->children().size(), 1u);
}

TEST_F(SceneFiles, CopyOfObjectKeepsInnerReferencesInsideTheCopy) {
  // One reference of each kind: "inside" lies within the object being copied, "/outside" doesn't.
  // The row holds both, to show that its elements are judged one by one.
  write("prefabs/pair.json", R"({"name": "pair", "components": [{"type": "Probe", "target": "inside", "partner": "/outside",
                                                                "rows": ["/outside", "inside"]}],
                                "children": [{"name": "inside"}]})");
  scene.createObject("outside")->AddComponent<Probe>();
  SceneObject* original = scene.Instantiate("pair");
  ASSERT_NE(original, nullptr);
  // Changed after the build, so finding 4 in the copy shows that it takes the live values and not
  // the prefab's.
  original->GetComponent<Probe>()->count = 4;
  SceneObject* copy = scene.Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  // The original is itself named "pair(Clone)", and copying adds the ending once more.
  EXPECT_EQ(copy->name, "pair(Clone)(Clone)");
  EXPECT_NE(copy->child("inside"), nullptr);
  auto* p = copy->GetComponent<Probe>();
  EXPECT_EQ(p->count, 4);
  // Must be the copy's own child. Copying the pointer as it stands would leave the copy aiming at
  // the original's child.
  EXPECT_EQ(p->target, copy->child("inside"));
  // Outside the copied object, so the reference is kept and both probes share it.
  EXPECT_EQ(p->partner, scene.find("outside")->GetComponent<Probe>());
  // Each element of a row of references is kept or moved into the copy on its own.
  EXPECT_EQ(p->rows[0], scene.find("outside"));
  EXPECT_EQ(p->rows[1], copy->child("inside"));
}

TEST_F(SceneFiles, ConsoleLookupsFindComponentsByClassNameInactiveIncluded) {
  write("scenes/s.json", R"({"objects": [{"name": "off", "active": false,
                                           "components": [{"type": "Probe", "label": "hidden"}]}]})");
  ASSERT_TRUE(scene.loadSceneNow("s"));
  // The lookup goes by class name and returns a base pointer, hence the cast. The object is
  // inactive and is found all the same.
  auto* p = dynamic_cast<Probe*>(findFirstComponent(scene, "Probe"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->label, "hidden");
  EXPECT_EQ(findFirstComponent(scene, "Nope"), nullptr);
  EXPECT_TRUE(ComponentRegistry::instance().has("Button"));
}


// A scene built ahead of its opening: the yard while the logo shows.
struct StagedScene : SceneFiles {
  // Starts each test with "now" running and an empty log, so lines seen later come from staging or
  // from what follows it.
  void SetUp() override {
    // Has to come first: it makes the directories the files below are written to.
    SceneFiles::SetUp();
    write("scenes/now.json", R"({"objects": [{"name": "Logo", "components": [{"type": "Probe", "label": "now"}]}]})");
    // Holds three sprites of which one should be drawn: Off is inactive and Disabled has its
    // component switched off. The camera's position and zoom and Road's scale make the screen
    // transform differ from a plain one.
    write("scenes/next.json", R"({"objects": [
      {"name": "Cam", "pos": [100, 0], "components": [{"type": "Camera", "zoom": 2}]},
      {"name": "Road", "tag": "road", "pos": [30, 40], "scale": [2, 1],
       "components": [{"type": "Probe", "label": "road"}, {"type": "Sprite", "collection": "yard", "sprite": "road"}],
       "children": [{"name": "Off", "active": false,
                     "components": [{"type": "Sprite", "collection": "yard", "sprite": "hidden"}]},
                    {"name": "Disabled",
                     "components": [{"type": "Sprite", "enabled": false, "collection": "yard", "sprite": "unused"}]}]}]})");
    ASSERT_TRUE(scene.loadSceneNow("now"));
    Probe::log().clear();
  }
};

TEST_F(StagedScene, RunsNothingAndStaysOutOfTheTreeUntilItsLoadTakesIt) {
  DrawList asBuilt;
  std::string error;
  // Builds the objects and fills the draw list but runs no hook and leaves the current scene in
  // place, as the checks below show.
  ASSERT_TRUE(scene.stageScene("next", &asBuilt, &error)) << error;
  EXPECT_TRUE(Probe::log().empty());
  EXPECT_EQ(scene.FindWithTag("road"), nullptr);
  EXPECT_EQ(scene.sceneName(), "now");
  scene.step(1.0f / 60);
  // Only the current scene's probe starts in this step. A staged object that had slipped into the
  // tree would add a road line.
  EXPECT_EQ(logOf({"Awake", "Start"}), (std::vector<std::string>{"now:Start"}));

  Probe::log().clear();
  ASSERT_TRUE(scene.loadSceneNow("next"));
  // The old scene is destroyed before the staged one wakes, the order an ordinary load would keep.
  EXPECT_EQ(logOf({"OnDestroy", "Awake", "OnEnable"}),
            (std::vector<std::string>{"now:OnDestroy", "road:Awake", "road:OnEnable"}));
  SceneObject* road = scene.FindWithTag("road");
  ASSERT_NE(road, nullptr);
  // Once taken, the objects must answer to the live scene and not to whatever held them while
  // staged. The next check asks the same through a component.
  EXPECT_EQ(&road->scene(), &scene);
  EXPECT_EQ(road->GetComponent<Probe>()->scene().sceneName(), "next");
  EXPECT_EQ(scene.find("Road/Off")->parent(), road);

  // As built is as the first frame draws it when no component moves anything: the shown,
  // enabled sprites through the scene's camera; none of the staged scene's objects handed out.
  DrawList live;
  scene.buildDrawList(live);
  ASSERT_EQ(asBuilt.commands.size(), 1u);
  ASSERT_EQ(live.commands.size(), 1u);
  EXPECT_EQ(asBuilt.commands[0].sprite.sprite, "road");
  EXPECT_EQ(asBuilt.commands[0].object, nullptr);
  const Affine2 &ahead = asBuilt.commands[0].sprite.toScreen, &now = live.commands[0].sprite.toScreen;
  // Compares all six numbers exactly, with no tolerance, so the staged list and the live one have
  // to reach the same floats.
  EXPECT_EQ(std::tie(ahead.a, ahead.b, ahead.c, ahead.d, ahead.tx, ahead.ty),
            std::tie(now.a, now.b, now.c, now.d, now.tx, now.ty));
  EXPECT_NE(now.a, 1);  // the camera's zoom and the object's scale are in it
}

TEST_F(StagedScene, IsTakenOnceAndOnlyByItsOwnLoad) {
  ASSERT_TRUE(scene.stageScene("next"));
  // Another scene's load drops it: the file is read again when its turn comes.
  ASSERT_TRUE(scene.loadSceneNow("now"));
  // Rewritten so that the object's name tells which text a load used. Finding Changed means the
  // file was read again and the build staged earlier was dropped.
  write("scenes/next.json", R"({"objects": [{"name": "Changed", "tag": "road"}]})");
  ASSERT_TRUE(scene.loadSceneNow("next"));
  EXPECT_NE(scene.find("Changed"), nullptr);

  ASSERT_TRUE(scene.stageScene("next"));
  // Changed on disk after staging. The next load must still give Changed, from the staged build,
  // and only the load after it gives Again.
  write("scenes/next.json", R"({"objects": [{"name": "Again"}]})");
  ASSERT_TRUE(scene.loadSceneNow("next"));
  EXPECT_NE(scene.find("Changed"), nullptr);  // the staged build
  ASSERT_TRUE(scene.loadSceneNow("next"));
  EXPECT_NE(scene.find("Again"), nullptr);  // used up: built anew
  EXPECT_EQ(scene.find("Changed"), nullptr);

  ASSERT_TRUE(scene.stageScene("next"));
  scene.clear();  // a restart drops it as well
  // Written after clear, so a staged build that survived the clear would show up as Again in place
  // of AfterClear.
  write("scenes/next.json", R"({"objects": [{"name": "AfterClear"}]})");
  ASSERT_TRUE(scene.loadSceneNow("next"));
  EXPECT_NE(scene.find("AfterClear"), nullptr);
}

TEST_F(StagedScene, AFileThatDoesNotBuildIsNotStagedAndItsLoadSaysWhy) {
  write("scenes/bad.json", R"({"objects": [{"name": "x", "components": [{"type": "NoSuchThing"}]}]})");
  DrawList asBuilt;
  std::string error;
  // The file is sound JSON but names an unknown component type, so the fault is found while
  // building. The missing file below fails earlier, at reading.
  EXPECT_FALSE(scene.stageScene("bad", &asBuilt, &error));
  EXPECT_NE(error.find("NoSuchThing"), std::string::npos) << error;
  EXPECT_FALSE(scene.stageScene("missing", &asBuilt, &error));
  EXPECT_FALSE(error.empty());
  // Still holds the message from staging, which would otherwise hide a load that reports nothing.
  error.clear();
  // Nothing was staged, so the load builds from the file itself and meets the same fault.
  EXPECT_FALSE(scene.loadSceneNow("bad", &error));
  EXPECT_NE(error.find("NoSuchThing"), std::string::npos) << error;
  EXPECT_EQ(scene.sceneName(), "now");
  // An OnDestroy line here would mean that the current scene was torn down before the new one was
  // known to build.
  EXPECT_TRUE(Probe::log().empty());
}

}  // namespace
}  // namespace zb::test
