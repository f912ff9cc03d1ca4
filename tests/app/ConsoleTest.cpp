/*
 * Runs console lines against a game started from the fixture scene and compares what each one
 * answers. A line has one of three outcomes: silence, one answer line, or one line starting with
 * "error: ", and expectAnswers checks the output together with the success flag. The lines of a
 * test share one game and run in order, so later expectations build on the values, frames and
 * touches left by earlier ones. ConsoleProbe supplies the counters that show what a command did to
 * the scene.
 */
#include "app/Console.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameSession.h"
#include "app/ConsoleProbe.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "support/ConsoleGameTest.h"


namespace zb {
namespace {

// A null pointer, so that silence differs from the answer "", which is an empty line.
constexpr const char* kSilent = nullptr;
// Recognised by its address, not its text: a case has to name kError itself, as a literal "error:"
// would be compared as an ordinary answer.
constexpr const char kError[] = "error:";

class ConsoleTest : public zbtest::ConsoleGameTest {
 protected:
  void SetUp() override {
    // The fixtures lie next to this source file and are found through __FILE__, so the source tree
    // has to be there when the test runs.
    StartGame(GameOptions(), (std::filesystem::path(__FILE__).parent_path() / "fixtures").string());
  }

  // Runs the lines and returns what they answered.
  std::string run(const std::string& lines) {
    // The stream collects the output of every line, so it is emptied first to return only what
    // these lines wrote.
    out_.str("");
    std::istringstream in(lines);
    console_->run(in);
    return out_.str();
  }

  struct Case {
    const char* line;
    const char* answer;  // the answer line; kSilent: none; kError: any one error line
  };
  void expectAnswers(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
      out_.str("");
      // The flag and the text are checked separately: a line that printed an error but reported
      // success would fail here.
      bool ok = console_->runLine(c.line);
      std::string got = out_.str();
      if (c.answer == kError) {
        EXPECT_FALSE(ok) << c.line;
        // rfind with position 0 only matches at the start, so this asks whether the answer begins
        // with the prefix.
        EXPECT_EQ(got.rfind("error: ", 0), 0u) << c.line << " answered " << got;
        // Exactly one line break: an error message that quotes bad input must not spill onto a
        // second line.
        EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 1) << c.line << " answered " << got;
      } else {
        EXPECT_TRUE(ok) << c.line << " answered " << got;
        // An answer gets a line break appended, so "" expects "\n" while kSilent expects no output
        // at all.
        EXPECT_EQ(got, c.answer ? std::string(c.answer) + "\n" : std::string()) << c.line;
      }
    }
  }

  ConsoleProbe& probe() {
    // Looked up in the current scene on each call, because a restart loads the scene again.
    auto* p = dynamic_cast<ConsoleProbe*>(findFirstComponent(session_->scene(), "ConsoleProbe"));
    EXPECT_NE(p, nullptr);
    return *p;
  }
};

// Each set is followed by a get, so the value makes the full trip from text to field and back.
// COIN takes 40 digits, far beyond 64 bits, and has to come back digit for digit. The place value
// is stored with a real line break and printed with it escaped, while its quotes are printed bare.
TEST_F(ConsoleTest, GetsAndSetsTheRecord) {
  expectAnswers({
      {"get GameVar.GEM", "0"},
      {"set GameVar.GEM 50", kSilent},
      {"get GameVar.GEM", "50"},
      {"get GameVar.base_speed", "1.081"},
      {"set GameVar.base_speed 0.205", kSilent},
      {"get GameVar.base_speed", "0.205"},
      {"get GameVar.TOUCH_STOP", "false"},
      {"set GameVar.TOUCH_STOP true", kSilent},
      {"get GameVar.TOUCH_STOP", "true"},
      {"set GameVar.COIN 1234567890123456789012345678901234567890", kSilent},
      {"get GameVar.COIN", "1234567890123456789012345678901234567890"},
      {"set GameVar.COIN -5", kSilent},
      {"get GameVar.COIN", "-5"},
      // The device language of the command line, picked by the start-up load.
      {"get GameVar.lan", "kor"},
      {R"(set GameVar.place "two words\nand a \"quote\"")", kSilent},
      {"get GameVar.place", R"(two words\nand a "quote")"},
      {"set GameVar.place \"\"", kSilent},
      {"get GameVar.place", ""},
      {"set GameVar.bupum_level[3] 7", kSilent},
      {"get GameVar.bupum_level[3]", "7"},
      {"get GameVar.bupum_level[2]", "0"},
      {"get GameVar.speed_record[59]", "0"},
  });
  EXPECT_FALSE(console_->anyFailed());
}

// The cases cover unknown commands, fields and operations, wrong argument counts, values of the
// wrong type, indexes out of range or on the wrong kind of field, and amounts of time or touches
// that make no sense. The check afterwards reads GEM, TOUCH_STOP and COIN to show that a failed
// set leaves the old value in place.
TEST_F(ConsoleTest, BadLinesAnswerOneErrorLineAndTheConsoleGoesOn) {
  expectAnswers({
      {"fly away", kError},
      {"get GameVar.NO_SUCH_FIELD", kError},
      {"get GameVar", kError},
      {"get", kError},
      {"get GameVar.GEM extra", kError},
      {"set GameVar.GEM", kError},
      {"set GameVar.GEM abc", kError},
      {"set GameVar.GEM 1.5", kError},
      {"set GameVar.TOUCH_STOP maybe", kError},
      {"set GameVar.COIN 12a", kError},
      {"get GameVar.bupum_level", kError},
      {"get GameVar.bupum_level[60]", kError},
      {"get GameVar.GEM[0]", kError},
      {"set GameVar.GEM \"unterminated", kError},
      {"get NoSuchComponent.count", kError},
      {"call GameVar.NoSuchOp", kError},
      {"call ConsoleProbe.Add 1", kError},
      {"call ConsoleProbe.Add 1 two", kError},
      {"wait", kError},
      {"wait -1", kError},
      {"wait soon", kError},
      {"wait 1e30", kError},
      {"frames -3", kError},
      {"frames 2.5", kError},
      {"tap 0", kError},
      {"tap many", kError},
      {"press ConsoleProbe.NoButton", kError},
      {"hold ConsoleProbe.Bump", kError},
      {"text GameVar.GEM", kError},
      {"shown GameVar.lan", kError},
      {"restart now", kError},
  });
  // The values the bad lines named are untouched.
  expectAnswers({{"get GameVar.GEM", "0"}, {"get GameVar.TOUCH_STOP", "false"},
                 {"get GameVar.COIN", "0"}, {"echo still here", "still here"}});
  // The failure is remembered: the good lines just before this do not clear it.
  EXPECT_TRUE(console_->anyFailed());
}

TEST_F(ConsoleTest, ExitStatusIsOneAfterAnyError) {
  // Blank lines and comments, indented ones too, count neither as commands nor as errors.
  std::istringstream good("echo a\n\n# a comment\n   # another\nget GameVar.GEM\n");
  // A console of its own on the same session and output stream, so its status starts without
  // failures.
  Console fresh(*session_, out_);
  EXPECT_EQ(fresh.run(good), 0);
  std::istringstream bad("echo a\nbogus\necho b\n");
  out_.str("");
  // The status is 1 although the last line succeeded, and b shows that the script ran on past the
  // bad line.
  EXPECT_EQ(fresh.run(bad), 1);
  EXPECT_EQ(out_.str(), "a\nerror: unknown command: bogus\nb\n");
}

// An operation that returns a value answers with it, as Add 2 40 gives 42, while one returning
// void, such as Bump, is silent and shows its effect through a field. An object reference is
// answered as its path in the scene.
TEST_F(ConsoleTest, ComponentFieldsAndOperations) {
  expectAnswers({
      {"get ConsoleProbe.count", "3"},
      {"set ConsoleProbe.count 9", kSilent},
      {"get ConsoleProbe.count", "9"},
      {"get ConsoleProbe.speed", "1.081"},
      {"get ConsoleProbe.panel", "/HUD/panel"},
      {"call ConsoleProbe.Add 2 40", "42"},
      {"call ConsoleProbe.Bump", kSilent},
      {"get ConsoleProbe.bumps", "1"},
      {R"(call ConsoleProbe.Say "a b\nc")", kSilent},
      {"get ConsoleProbe.caption", R"(a b\nc)"},
      {"call GameVar.Translate 골드가", "골드가"},
  });
}

// A second is 60 frames, and a wait is turned into frames by rounding: 0.0084 s is 0.504 of a
// frame and becomes 1. The ticks follow the same clock: after 60 + 30 frames 1.5 s have passed,
// which makes 3 ticks.
TEST_F(ConsoleTest, WaitAndFramesRunWholeFramesOfTheVirtualClock) {
  // The probe's timer ticks every 0.5 s of game time.
  expectAnswers({
      {"get ConsoleProbe.ticks", "0"},
      {"wait 1", kSilent},
      {"get ConsoleProbe.frames", "60"},
      {"get ConsoleProbe.ticks", "2"},
      {"frames 30", kSilent},
      {"get ConsoleProbe.frames", "90"},
      {"get ConsoleProbe.ticks", "3"},
      // 0.5 s and 1/120 s round to whole frames: 30 and 1 (half a frame rounds up).
      {"wait 0.5", kSilent},
      {"get ConsoleProbe.frames", "120"},
      {"wait 0.0084", kSilent},
      {"get ConsoleProbe.frames", "121"},
      {"wait 0", kSilent},
      {"frames 0", kSilent},
      {"get ConsoleProbe.frames", "121"},
  });
}

TEST_F(ConsoleTest, TapBeginsTouchesOnTheRoadOutsideTheUi) {
  // The number is how many touches begin together, not how many taps follow one another: tap 3
  // raises the touches from 1 to 4 but the frames only from 1 to 2.
  expectAnswers({{"tap", kSilent}, {"get ConsoleProbe.touches", "1"}, {"get ConsoleProbe.frames", "1"},
                 {"tap 3", kSilent}, {"get ConsoleProbe.touches", "4"},
                 {"get ConsoleProbe.frames", "2"}});
  // The road cover sits on the screen's lower middle (260..460 x 840..1040): the tap went
  // beside it, onto the road.
  ConsoleProbe& p = probe();
  // The probe keeps the position of the last touch that began, here one from tap 3.
  EXPECT_FALSE(p.lastX >= 260 && p.lastX <= 460 && p.lastY >= 840 && p.lastY <= 1040)
      << p.lastX << "," << p.lastY;
  // A null hit confirms that no UI lies under the point, which also covers elements other than the
  // road cover.
  EXPECT_EQ(session_->scene().Raycast({p.lastX, p.lastY}), nullptr);
  // With the whole screen under UI there is nowhere to tap.
  expectAnswers({{"call ConsoleProbe.Blanket", kSilent}, {"tap", kError},
                 {"get ConsoleProbe.touches", "4"}});
}

TEST_F(ConsoleTest, PressClicksTheVisibleUncoveredButtonOfThatBinding) {
  // A press takes 2 frames, pointer down and pointer up, so the three that succeed here bring the
  // count to 6 and the refused ones add nothing. Tap and press then add 1 + 1 + 2, making 10. Tap
  // 2 adds 1, the frame waited out adds 1, and a hold of 0.1 s adds 1 + 6 + 1, making 20. The last
  // hold adds 1 + 30 + 1 and ends at 52. Changing a case shifts all the frame counts after it.
  expectAnswers({
      {"press ConsoleProbe.Bump", kSilent},
      {"get ConsoleProbe.bumps", "1"},
      {"get ConsoleProbe.frames", "2"},
      // The argument picks the button.
      {"press ConsoleProbe.Say ho", kSilent},
      {"get ConsoleProbe.caption", "ho"},
      {"press ConsoleProbe.Say hi", kSilent},
      {"get ConsoleProbe.caption", "hi"},
      {"press ConsoleProbe.Say hey", kError},
      // An inactive button and one under another collider cannot be pressed.
      {"press ConsoleProbe.Hide", kError},
      {"shown ConsoleProbe.panel", "true"},
      {"press ConsoleProbe.Blanket", kError},
      {"shown ConsoleProbe.blanket", "false"},
      {"get ConsoleProbe.frames", "6"},
      // A tap's touches end in the frame after it; a press right then waits that frame out and
      // still hits its button: 1 + 1 + 2 frames.
      {"tap", kSilent},
      {"press ConsoleProbe.Bump", kSilent},
      {"get ConsoleProbe.bumps", "2"},
      {"get ConsoleProbe.frames", "10"},
      {"tap 2", kSilent},
      {"hold ConsoleProbe.Bump 0.1", kSilent},
      {"get ConsoleProbe.bumps", "3"},
      {"get ConsoleProbe.frames", "20"},
      // hold keeps the pointer down for the frames of its seconds: down, 30 held, up.
      {"hold ConsoleProbe.Bump 0.5", kSilent},
      {"get ConsoleProbe.bumps", "4"},
      {"get ConsoleProbe.frames", "52"},
  });
}

TEST_F(ConsoleTest, TextAndShownReadLabelsAndActivity) {
  // text accepts an object with a label as well as a plain string field such as caption. Setting
  // panel to "" clears the reference, after which both commands fail instead of answering for the
  // old object.
  expectAnswers({
      {"text ConsoleProbe.panel", R"(<color=#FF0000>hello</color>\nworld)"},
      {"text ConsoleProbe.caption", ""},
      {"shown ConsoleProbe.panel", "true"},
      {"call ConsoleProbe.Hide", kSilent},
      {"shown ConsoleProbe.panel", "false"},
      // A hidden label still has its text.
      {"text ConsoleProbe.panel", R"(<color=#FF0000>hello</color>\nworld)"},
      // The blanket has no label.
      {"text ConsoleProbe.blanket", kError},
      {"set ConsoleProbe.panel \"\"", kSilent},
      {"shown ConsoleProbe.panel", kError},
      {"text ConsoleProbe.panel", kError},
  });
}

TEST_F(ConsoleTest, TextAndShownReachDescendantsAndRowsOfLabels) {
  // The optional second argument is a path of child names below the object, parted by slashes; a
  // name with a blank, such as txt (9), needs quotes. Row 2 is inactive, so its label counts as
  // not shown, yet its text can still be read. Setting rows[0] to an object without a label fails
  // and keeps the old element, which is why it still reads "one" at the end.
  expectAnswers({
      {"text ConsoleProbe.list \"1/txt (9)\"", "one"},
      {"text ConsoleProbe.list 1", "one"},  // the first label below the child
      {"text ConsoleProbe.panel caption", R"(<color=#FF0000>hello</color>\nworld)"},
      {"shown ConsoleProbe.list \"1/txt (9)\"", "true"},
      {"shown ConsoleProbe.list 2", "false"},
      {"shown ConsoleProbe.list \"2/txt (9)\"", "false"},  // hidden by its parent
      {"text ConsoleProbe.list 3", kError},
      {"shown ConsoleProbe.list \"1/txt\"", kError},
      {"text ConsoleProbe.list \"\"", kError},
      {"text ConsoleProbe.caption 1", kError},  // a text field has no children
      {"text ConsoleProbe.list 1 2", kError},
      {"text ConsoleProbe.rows[0]", "one"},
      {"text ConsoleProbe.rows[1]", "two"},
      {"shown ConsoleProbe.rows[1]", "false"},
      {"get ConsoleProbe.rows[1]", "/HUD/list/2/txt (9)"},
      {"text ConsoleProbe.rows", kError},
      {"text ConsoleProbe.rows[2]", kError},
      {"text ConsoleProbe.list[0]", kError},
      {"set ConsoleProbe.rows[1] /HUD/panel/caption", kSilent},
      {"text ConsoleProbe.rows[1]", R"(<color=#FF0000>hello</color>\nworld)"},
      {"set ConsoleProbe.rows[0] /HUD/panel", kError},  // has no label of its own
      {"text ConsoleProbe.rows[0]", "one"},
  });
}

TEST_F(ConsoleTest, EchoAnswersItsTextAsWritten) {
  // echo does not split its text into words: one blank after the command is dropped and the rest
  // is kept. Of the three blanks before "two", two remain, and quotes and backslashes come out as
  // typed.
  expectAnswers({{"echo hello", "hello"},
                 {"echo   two  blanks", "  two  blanks"},
                 {"echo \"quoted\\n\"", "\"quoted\\n\""},
                 {"echo", ""}});
}

TEST_F(ConsoleTest, RestartKeepsWhatWasSavedAndDropsTheRest) {
  // GEM and lan come back from the save, while sp_lv returns to 0 because it is not kept there.
  // The probe's count returns to the scene's own 3, and its frames to 0. The tick after another
  // 0.5 s shows that the repeating timer was started again.
  expectAnswers({
      {"set GameVar.GEM 7", kSilent},
      {"set GameVar.sp_lv 4", kSilent},
      {"set GameVar.lan jap", kSilent},
      {"set ConsoleProbe.count 99", kSilent},
      {"wait 1", kSilent},
      {"restart", kSilent},
      {"get GameVar.GEM", "7"},
      {"get GameVar.sp_lv", "0"},
      {"get GameVar.lan", "jap"},
      {"get ConsoleProbe.count", "3"},
      {"get ConsoleProbe.frames", "0"},
      {"wait 0.5", kSilent},
      {"get ConsoleProbe.ticks", "1"},
  });
}

TEST_F(ConsoleTest, RestartKeepsTheDeviceClockRunning) {
  // The clock is read before the wait, so the result has to include both the 2 s waited and the
  // restart. The small tolerance allows for rounding over many frame steps.
  double before = session_->scene().clock().secondsSinceEpoch();
  expectAnswers({{"wait 2", kSilent}, {"restart", kSilent}});
  EXPECT_NEAR(session_->scene().clock().secondsSinceEpoch(), before + 2, 1e-3);
}

TEST_F(ConsoleTest, AQuitByTheGameEndsTheScript) {
  std::istringstream in("echo before\ncall ConsoleProbe.Quit\necho after\n");
  out_.str("");
  // The run stops without reading "echo after", and ending this way is a success, hence status 0.
  EXPECT_EQ(console_->run(in), 0);
  EXPECT_EQ(out_.str(), "before\n");
  EXPECT_TRUE(console_->finished());
}

TEST_F(ConsoleTest, ScreenshotWritesAPngOrSaysWhyNot) {
  auto png = dir_.file("shot.png");
  // The c_str() pointers belong to temporary strings that live until this whole call ends. Moving
  // the cases into a variable of their own would leave those pointers dangling.
  expectAnswers({{("screenshot " + png).c_str(), kSilent},
                 {"screenshot", kError},
                 {("screenshot " + dir_.file("shot.jpg")).c_str(), kError},
                 {("screenshot " + dir_.file("no/such/dir.png")).c_str(), kError}});
  std::ifstream in(png, std::ios::binary);
  // Zero-filled, so that a missing or short file fails the comparison instead of comparing
  // leftover bytes.
  char magic[8] = {};
  in.read(magic, sizeof magic);
  // A PNG file starts with the byte 0x89 followed by the letters PNG, hence the offset of 1.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  // The refused name must not leave a file behind either.
  EXPECT_FALSE(std::filesystem::exists(dir_.file("shot.jpg")));
}

}  // namespace
}  // namespace zb
