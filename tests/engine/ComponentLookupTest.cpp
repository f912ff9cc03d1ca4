// Finding components by type: the engine's own classes, their subclasses and game classes.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace zb::test {
namespace {

// Adds nothing to Button but a class name of its own. A search for Button must still find it,
// though the names differ.
class HeldButton : public Button {
 public:
  const char* className() const override { return "HeldButton"; }
};

// Matches none of the searched types. It is put on the image object ahead of the Image, so a
// lookup has to go past it.
class Plain : public Component {
 public:
  const char* className() const override { return "Plain"; }
};

TEST(ComponentLookup, EngineClassesSubclassesAndOthers) {
  Scene scene;
  SceneObject* image = scene.createObject("image");
  image->AddComponent<Plain>();
  Image* img = image->AddComponent<Image>();
  SceneObject* sprite = scene.createObject("sprite");
  Sprite* spr = sprite->AddComponent<Sprite>();
  SceneObject* held = scene.createObject("held");
  HeldButton* hb = held->AddComponent<HeldButton>();
  SceneObject* button = scene.createObject("button");
  Button* btn = button->AddComponent<Button>();

  struct Case {
    // Each row gives the component expected for every type asked, with a null pointer where
    // nothing may be found. Subclasses answer for their base, but never the other way round.
    const char* what;
    Component* asSprite;
    Component* asImage;
    Component* asButton;
    Component* asHeld;
    SceneObject* on;
  } cases[] = {
      {"an image is a sprite", img, img, nullptr, nullptr, image},
      {"a sprite is no image", spr, nullptr, nullptr, nullptr, sprite},
      {"a button subclass is a button", nullptr, nullptr, hb, hb, held},
      {"a plain button is not the subclass", nullptr, nullptr, btn, nullptr, button},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.on->GetComponent<Sprite>(), c.asSprite) << c.what;
    EXPECT_EQ(c.on->GetComponent<Image>(), c.asImage) << c.what;
    EXPECT_EQ(c.on->GetComponent<Button>(), c.asButton) << c.what;
    EXPECT_EQ(c.on->GetComponent<HeldButton>(), c.asHeld) << c.what;
    // The const overload is asked separately and must agree with the plain one.
    EXPECT_EQ(static_cast<const SceneObject*>(c.on)->GetComponent<const Sprite>(), c.asSprite) << c.what;
  }
  // The image counts among the sprites and the held button among the buttons, listed in the order
  // their objects were created.
  EXPECT_EQ(scene.FindObjectsOfType<Sprite>(), (std::vector<Sprite*>{img, spr}));
  EXPECT_EQ(scene.FindObjectsOfType<Button>(), (std::vector<Button*>{hb, btn}));
}

TEST(ComponentLookup, SearchesBelowAnObjectSkipWhatAHiddenAncestorHides) {
  Scene scene;
  SceneObject* root = scene.createObject("root");
  SceneObject* hidden = scene.createObject("hidden", root);
  Sprite* underHidden = scene.createObject("shown", hidden)->AddComponent<Sprite>();
  SceneObject* open = scene.createObject("open", root);
  Sprite* shown = scene.createObject("shown", open)->AddComponent<Sprite>();
  SceneObject* off = scene.createObject("off", open);
  Sprite* offSelf = off->AddComponent<Sprite>();
  // Only the ancestor is switched off; the sprite's own object stays active and must be hidden all
  // the same. The object "off" covers the other case, being switched off itself.
  hidden->SetActive(false);
  off->SetActive(false);

  EXPECT_EQ(scene.FindObjectsOfType<Sprite>(), (std::vector<Sprite*>{shown}));
  // With true the search takes hidden ones too and keeps tree order, so the sprite under "hidden"
  // comes first.
  EXPECT_EQ(scene.FindObjectsOfType<Sprite>(true), (std::vector<Sprite*>{underHidden, shown, offSelf}));
  EXPECT_EQ(root->GetComponentInChildren<Sprite>(), shown);
  EXPECT_EQ(root->GetComponentInChildren<Sprite>(true), underHidden);
  // The search starts below the hidden object, so ancestors above the starting point have to count
  // as well.
  EXPECT_EQ(hidden->child("shown")->GetComponentInChildren<Sprite>(), nullptr);
  EXPECT_EQ(hidden->child("shown")->GetComponentsInChildren<Sprite>(true), (std::vector<Sprite*>{underHidden}));
}

}  // namespace
}  // namespace zb::test
