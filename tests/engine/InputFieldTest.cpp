// The text entry: focus by click, filtered typing and pastes, the limit, and what ends typing.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/Scene.h"

namespace zb::test {
namespace {

// Drives one text field through the scene: a click gives it the focus, text and edit keys wait in
// the scene's input until the next frame, and the field then applies them to its own text. The
// fixture puts the field under kField, hangs its label below it and aims its message at a Probe,
// whose count tells whether Enter was reported. kElsewhere lies outside the field, which spans 210
// to 510 across and 610 to 670 down.
constexpr Vec2 kField{360, 640};
constexpr Vec2 kElsewhere{100, 100};

struct Form : ::testing::Test {
  Scene scene;
  InputField* field = nullptr;
  Label* shown = nullptr;
  Probe* confirm = nullptr;
  SceneObject* fieldObject = nullptr;
  Form() {
    Probe::log().clear();
    SceneObject* canvas = scene.createObject("Canvas");
    canvas->AddComponent<Canvas>();
    fieldObject = scene.createObject("field", canvas);
    auto* c = fieldObject->AddComponent<Collider>();
    c->width = 300;
    c->height = 60;
    field = fieldObject->AddComponent<InputField>();
    shown = scene.createObject("txt", fieldObject)->AddComponent<Label>();
    field->textComponent = shown;
    SceneObject* form = scene.createObject("form");
    confirm = form->AddComponent<Probe>();
    field->target = form;
    field->message = "Ping";
    // One frame up front, so Start has run before a test begins.
    scene.step(1.0f / 60);
  }
  void click(Vec2 at) {
    scene.input().press(0, at);
    scene.step(1.0f / 60);
    scene.input().release(0, at);
    scene.step(1.0f / 60);
  }
  void frame() { scene.step(1.0f / 60); }
};

TEST_F(Form, TypingNeedsTheFocusAClickGives) {
  // No field has the focus, so this text is dropped, not kept: it must not turn up once the click
  // has given the focus.
  scene.input().typeText("LOST");
  frame();
  EXPECT_EQ(field->text, "");
  click(kField);
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(scene.input().textFocus(), field);
  scene.input().typeText("Zur");
  scene.input().typeText("RIDE01");
  frame();
  EXPECT_EQ(field->text, "ZurRIDE01");
}

TEST_F(Form, OnlyLatinLettersAndDigitsUpToTheLimit) {
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"ab-c d_1!", "abcd1"},
      {"\xEC\xBF\xA0\xED\x8F\xB0" "A1", "A1"},  // Korean letters drop out whole
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
      {"", ""},
  };
  for (const auto& c : cases) {
    // Empties the field, which still holds the last case's text and would leave less room under
    // the limit of 20.
    field->SetText("");
    click(kField);
    scene.input().typeText(c.typed);  // a paste arrives the same way
    frame();
    EXPECT_EQ(field->text, c.kept) << c.typed;
  }
  // The console's `set` goes through the same filter.
  field->SetText("x y-z");
  EXPECT_EQ(field->text, "xyz");
}

TEST_F(Form, BackspaceRemovesTheLastCharacter) {
  click(kField);
  scene.input().typeText("AB");
  // Text and keys are applied in the order they were sent. Were the keys taken after all the text,
  // ABC less three would be empty.
  scene.input().pressEditKey(EditKey::Backspace);
  scene.input().pressEditKey(EditKey::Backspace);
  scene.input().pressEditKey(EditKey::Backspace);  // nothing left: no harm
  scene.input().typeText("C");
  frame();
  EXPECT_EQ(field->text, "C");
}

TEST_F(Form, EnterEndsTypingAndConfirms) {
  click(kField);
  scene.input().typeText("OK");
  scene.input().pressEditKey(EditKey::Enter);
  scene.input().typeText("LATE");  // after Enter nothing more is taken this frame
  frame();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(scene.input().textFocus(), nullptr);
  EXPECT_EQ(field->text, "OK");
  EXPECT_EQ(confirm->count, 1);
}

TEST_F(Form, TheBackKeyOnlyEndsTheTyping) {
  click(kField);
  scene.input().setBackKey(true);
  frame();
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(scene.input().backDown());
  EXPECT_EQ(confirm->count, 0);
  // The key has to come up first, or the next down would count as a repeat and not as a press.
  scene.input().setBackKey(false);
  frame();
  // Without a focused field the key is the back key again.
  scene.input().setBackKey(true);
  frame();
  EXPECT_TRUE(scene.input().backDown());
}

TEST_F(Form, APressElsewhereOrHidingTheFieldEndsTyping) {
  click(kField);
  click(kElsewhere);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(scene.input().textFocus(), nullptr);

  click(kField);
  fieldObject->SetActive(false);
  // Checked before a frame runs: hiding must drop the focus at once. Showing the field again does
  // not bring it back.
  EXPECT_EQ(scene.input().textFocus(), nullptr);
  fieldObject->SetActive(true);
  scene.input().typeText("X");
  frame();
  EXPECT_EQ(field->text, "");
}

TEST_F(Form, TheLabelShowsTheTextWithACaretWhileFocused) {
  field->SetText("AB");
  frame();
  EXPECT_EQ(shown->text, "AB");
  click(kField);
  EXPECT_EQ(shown->text.rfind("AB", 0), 0u);
  // At most one byte may follow AB, so the test holds whether the caret is showing or not.
  EXPECT_LE(shown->text.size(), 3u);
}

}  // namespace
}  // namespace zb::test
