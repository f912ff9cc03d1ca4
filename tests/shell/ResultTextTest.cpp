/*
 * Checks that ResultText picks its captions by the object's name and the language in GameVar, and
 * writes them when the object is shown. Build() turns label paths into a JSON tree, has
 * SceneBuilder make it inactive and wakes it; the tests then activate it and read the labels with
 * TextAt(). The language must be set before activation, because a switch reaches an object already
 * on show only after it is hidden and shown again. GameVar is global, so the fixture resets it
 * around each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneObject.h"
#include "shell/ResultText.h"
#include "state/GameVar.h"

namespace {

// An inactive object of the given name with ResultText and a label on itself and on each path.
zb::SceneObject* Build(zb::Scene& scene, const std::string& name,
                       const std::vector<std::string>& paths) {
  // Starting inactive keeps the captions unwritten, so a test can see the labels empty before it
  // shows the object.
  nlohmann::json root = {{"name", name}, {"active", false},
                         {"components", {{{"type", "ResultText"}}, {{"type", "Label"}}}}};
  for (const std::string& path : paths) {
    // Each path is walked from the root and reuses children that already exist, so "obj/txt (1)"
    // and "obj/txt" share one "obj".
    nlohmann::json* parent = &root;
    std::size_t start = 0;
    // After the last part start becomes size + 1, which ends the loop: for "txt" end is 3 and
    // start 4. An empty path would still make one round and add a nameless child, so callers leave
    // it out.
    while (start <= path.size()) {
      std::size_t end = path.find('/', start);
      if (end == std::string::npos) end = path.size();
      std::string part = path.substr(start, end - start);
      // Asking for "children" creates a null value if there is none; looping over null does
      // nothing, and push_back turns it into an array.
      nlohmann::json& kids = (*parent)["children"];
      nlohmann::json* found = nullptr;
      for (auto& k : kids)
        if (k["name"] == part) found = &k;
      if (!found) {
        kids.push_back({{"name", part}, {"components", {{{"type", "Label"}}}}});
        found = &kids.back();
      }
      // The pointer stays valid while the path is followed, since later parts are added to this
      // node's own children and not to the array that holds it.
      parent = found;
      start = end + 1;
    }
  }
  std::string error;
  zb::SceneObject* o = zb::SceneBuilder(scene).buildObject(root, nullptr, "test", &error);
  EXPECT_NE(o, nullptr) << error;
  if (o) scene.wake(*o);
  return o;
}

std::string TextAt(zb::SceneObject& o, const std::string& path) {
  zb::SceneObject* t = path.empty() ? &o : o.Find(path);
  auto* label = t ? t->GetComponent<zb::Label>() : nullptr;
  return label ? label->text : "<none>";
}

class ResultTextTest : public ::testing::Test {
 protected:
  void SetUp() override { GameVar = GameVarRecord{}; }
  void TearDown() override {
    scene.clear();
    GameVar = GameVarRecord{};
  }
  zb::Scene scene;
};

TEST_F(ResultTextTest, WritesTheCaptionsOfItsNameWhenShown) {
  struct Case {
    const char* lan;
    const char* name;
    std::vector<std::pair<std::string, std::string>> expected;  // path -> text
  };
  // The full name decides: "enter_b", "enter_b (4)" and "enter_b (4)_booster" write different
  // texts to the same child. An empty path stands for the object's own label, which "enter_b" must
  // leave blank and "success" must fill.
  const Case cases[] = {
      {"kor", "enter_b", {{"txt", "택배발송"}, {"", ""}}},
      {"kor", "enter_gang", {{"txt", "강화하기"}}},
      {"eng", "enter_k", {{"txt", "Unlock"}}},
      {"kor", "success", {{"", "성    공!"}}},
      {"kor", "fever", {{"obj/txt (1)", "골드피버!"}, {"obj/txt", "골드피버!"}}},
      {"kor", "Tuto",
       {{"bg/in_bg/txt", "스피드 Lv.100 달성하세요"},
        {"bg/in_bg/txt (1)", "-체력안배에 주의하세요-"}}},
      {"kor", "enter_b (4)", {{"txt", "강화\n(60%)"}}},
      // A booster try succeeds for draws of 50 or less: the caption says so.
      {"kor", "enter_b (4)_booster", {{"txt", "추가\n(50%)"}}},
      {"eng", "enter_b (4)_booster", {{"txt", "<size=23>Add\n(50%)</size>"}}},
      {"jap", "enter_b (4)_booster", {{"txt", "<size=23>追加\n(50%)</size>"}}},
      {"kor", "gacha_end_btn_1", {{"cupon_btn (4)/txt (4)", "확인"}}},
      // A name of no caption writes nothing.
      {"kor", "enter_x", {{"txt", ""}, {"", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameVar.lan = c.lan;
    std::vector<std::string> paths;
    for (const auto& [path, text] : c.expected)
      if (!path.empty()) paths.push_back(path);
    zb::SceneObject* o = Build(scene, c.name, paths);
    ASSERT_NE(o, nullptr);
    // Without this check, text already written while building or waking would look as if showing
    // had written it.
    for (const auto& [path, text] : c.expected) EXPECT_EQ(TextAt(*o, path), "") << path;
    o->SetActive(true);
    for (const auto& [path, text] : c.expected) EXPECT_EQ(TextAt(*o, path), text) << path;
  }
}

TEST_F(ResultTextTest, ALanguageSwitchShowsAtTheNextShowing) {
  GameVar.lan = "kor";
  zb::SceneObject* o = Build(scene, "enter_gang", {"txt"});
  ASSERT_NE(o, nullptr);
  o->SetActive(true);
  GameVar.lan = "eng";
  EXPECT_EQ(TextAt(*o, "txt"), "강화하기");
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(TextAt(*o, "txt"), "Upgrade");
}

}  // namespace
