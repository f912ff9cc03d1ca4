// The window's events as the game sees them, on SDL's offscreen video driver: the mouse as the one
// touch through the letterbox, the keys and a controller's buttons, focus, minimising and
// closing; fullscreen and the window's remembered place.
#include "engine/sdl/WindowEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/GameSession.h"
#include "app/WindowApp.h"
#include "engine/Input.h"
#include "engine/sdl/Window.h"

namespace zb::sdl {
namespace {

// Logs each callback as one word in arrival order, so a test can compare the whole sequence at
// once. A missing, doubled or misplaced call then fails just as a wrong one does.
struct Recorder final : WindowEvents::Listener {
  std::vector<std::string> calls;
  void focusChanged(bool f) override { calls.push_back(f ? "focus" : "blur"); }
  void pauseChanged(bool p) override { calls.push_back(p ? "pause" : "resume"); }
  void quit() override { calls.push_back("quit"); }
  void tapKey() override { calls.push_back("tap"); }
  void toggleFullscreen() override { calls.push_back("fullscreen"); }
  void toggleSound() override { calls.push_back("sound"); }
};

// Opens a real window, but the helpers below build each SDL_Event by hand and pass it straight to
// handle(), without SDL's event queue. A test therefore decides exactly which events arrive and in
// what order, and reads the outcome from input_ or recorder_.
class OffscreenWindow : public testing::Test {
 protected:
  void SetUp() override {
    // These have to be in place before open(), because SDL looks at them when it starts the video
    // driver and creates the renderer. The last argument 1 overwrites a value already in the
    // environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // No GL stack loaded behind the software renderer: it would leave allocations behind.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    std::string error;
    ASSERT_TRUE(window_.open("test", &error)) << error;
    // A square window: the canvas is 562.5 wide at scale 0.78125, bars of 218.75 left and right.
    SDL_SetWindowSize(window_.window(), 1000, 1000);
    const Letterbox box = window_.letterbox();
    // The height is the tighter side: 1000 / 1280 = 0.78125 against 1000 / 720 = 1.39. The window
    // coordinates in the mouse tests are worked out from this scale, so a wrong size must stop the
    // test here.
    ASSERT_FLOAT_EQ(box.scale, 1000.0f / 1280) << "the offscreen driver did not take the size";
  }
  void TearDown() override {
    // The environment belongs to the whole process, so a value left behind would leak into tests
    // that run later.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  }

  // SDL_Event is a union: motion and button events keep x and y in different members, so the
  // member filled must match the type. The button argument is ignored for motion.
  void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    events_.handle(e, window_, input_, recorder_);
  }
  // repeat marks the key-downs the system makes while a key is held; mod carries the modifiers,
  // such as Alt for Alt+Enter.
  void key(Uint32 type, SDL_Keycode sym, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.mod = mod;
    events_.handle(e, window_, input_, recorder_);
  }
  void pad(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    events_.handle(e, window_, input_, recorder_);
  }
  void windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    events_.handle(e, window_, input_, recorder_);
  }

  Window window_;
  WindowEvents events_;
  Input input_;
  Recorder recorder_;
};

TEST_F(OffscreenWindow, TheLeftButtonIsTheTouchInCanvasCoordinates) {
  // In canvas units x is (500 - 218.75) / 0.78125 = 360 and y is 500 / 0.78125 = 640, the centre
  // of the 720 by 1280 canvas.
  mouse(SDL_MOUSEBUTTONDOWN, 500, 500);
  // Handled events are read from input_ after beginFrame(), so the tests start a new frame between
  // sending an event and checking it.
  input_.beginFrame();
  ASSERT_EQ(input_.touchCount(), 1);
  EXPECT_EQ(input_.touches()[0].id, 0);
  EXPECT_EQ(input_.touches()[0].phase, TouchPhase::Began);
  EXPECT_NEAR(input_.pointerPosition().x, 360, 0.01);
  EXPECT_NEAR(input_.pointerPosition().y, 640, 0.01);

  // The right edge lies at 781.25, which whole window pixels cannot hit: (781 - 218.75) / 0.78125
  // = 719.68. Hence the tolerance of 1 for x, while y is exactly 1280.
  mouse(SDL_MOUSEMOTION, 781, 1000);  // the canvas's bottom right corner
  input_.beginFrame();
  EXPECT_NEAR(input_.pointerPosition().x, 720, 1);
  EXPECT_NEAR(input_.pointerPosition().y, 1280, 0.01);

  // The release comes at a new place with no motion event before it, so the ended touch must take
  // its position from the button event itself: x is 81.25 / 0.78125 = 104.
  mouse(SDL_MOUSEBUTTONUP, 300, 100);
  input_.beginFrame();
  ASSERT_EQ(input_.touchCount(), 1);
  EXPECT_EQ(input_.touches()[0].phase, TouchPhase::Ended);
  EXPECT_NEAR(input_.touches()[0].position.x, (300 - 218.75) / 0.78125, 0.01);
  // An ended touch is reported for one frame and is gone in the next.
  input_.beginFrame();
  EXPECT_EQ(input_.touchCount(), 0);
}

TEST_F(OffscreenWindow, PressesOffTheCanvasAndOtherButtonsAreNoTouch) {
  // The bar reaches to x = 218.75. A press that begins there must stay no touch even when the
  // pointer then moves onto the canvas with the button down.
  mouse(SDL_MOUSEBUTTONDOWN, 100, 500);  // on the left bar
  mouse(SDL_MOUSEMOTION, 500, 500);
  mouse(SDL_MOUSEBUTTONUP, 500, 500);
  mouse(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_RIGHT);
  mouse(SDL_MOUSEBUTTONUP, 500, 500, SDL_BUTTON_RIGHT);
  mouse(SDL_MOUSEMOTION, 400, 400);  // hovering is not touching
  input_.beginFrame();
  EXPECT_EQ(input_.touchCount(), 0);
  EXPECT_FALSE(input_.pointerHeld());
}

TEST_F(OffscreenWindow, EscapeIsTheBackKey) {
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  input_.beginFrame();
  EXPECT_TRUE(input_.backDown());
  key(SDL_KEYUP, SDLK_ESCAPE);
  input_.beginFrame();
  EXPECT_FALSE(input_.backDown());
  key(SDL_KEYDOWN, SDLK_SPACE);
  input_.beginFrame();
  EXPECT_FALSE(input_.backDown());
}

TEST_F(OffscreenWindow, TapKeysTapOncePerPressAndTheSwitchesReachTheShell) {
  // Three key-downs but one tap: the two flagged as repeats must not count.
  key(SDL_KEYDOWN, SDLK_SPACE);
  key(SDL_KEYDOWN, SDLK_SPACE, true);  // held: the system repeats it
  key(SDL_KEYDOWN, SDLK_SPACE, true);
  key(SDL_KEYUP, SDLK_SPACE);
  key(SDL_KEYDOWN, SDLK_RETURN);
  key(SDL_KEYUP, SDLK_RETURN);
  key(SDL_KEYDOWN, SDLK_KP_ENTER);
  key(SDL_KEYUP, SDLK_KP_ENTER);
  key(SDL_KEYDOWN, SDLK_F11);
  key(SDL_KEYUP, SDLK_F11);
  // With Alt held, Return switches fullscreen instead of tapping. Its key-up comes without the
  // modifier, as when Alt is let go first, and must add nothing.
  key(SDL_KEYDOWN, SDLK_RETURN, false, KMOD_LALT);
  key(SDL_KEYUP, SDLK_RETURN);
  key(SDL_KEYDOWN, SDLK_m);
  key(SDL_KEYUP, SDLK_m);
  key(SDL_KEYDOWN, SDLK_a);  // not a key of the game
  pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
  pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
  pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X);
  // Space, Return and keypad Enter give the three taps, F11 and Alt+Return the two fullscreen
  // calls, M the sound and the controller's A the last tap. The A key, the controller's X and the
  // releases leave no entry.
  EXPECT_EQ(recorder_.calls,
            (std::vector<std::string>{"tap", "tap", "tap", "fullscreen", "fullscreen", "sound", "tap"}));
  input_.beginFrame();
  EXPECT_FALSE(input_.backDown());
  EXPECT_EQ(input_.touchCount(), 0) << "a key's tap is the shell's to place, not a mouse touch";
}

TEST_F(OffscreenWindow, TheControllersBIsTheBackKey) {
  pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B);
  input_.beginFrame();
  EXPECT_TRUE(input_.backDown());
  pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B);
  input_.beginFrame();
  // The held state is checked here, which would stay true if the release had gone unnoticed.
  EXPECT_FALSE(input_.backHeld());
}

TEST_F(OffscreenWindow, WhileAFieldHasTheFocusEnterAndSpaceType) {
  // The address of a plain int is enough to stand for the focused field; no real text field is
  // needed.
  int field = 0;
  input_.setTextFocus(&field);
  key(SDL_KEYDOWN, SDLK_SPACE);
  key(SDL_KEYDOWN, SDLK_RETURN);
  key(SDL_KEYDOWN, SDLK_m);
  EXPECT_TRUE(recorder_.calls.empty());
  input_.beginFrame();
  // Of the three keys only Return leaves an entry, as an edit key. Space and M leave none from
  // their key-downs, and M does not switch the sound while the field has the focus.
  ASSERT_EQ(input_.typing().size(), 1u);
  EXPECT_TRUE(input_.typing()[0].isKey);
  EXPECT_EQ(input_.typing()[0].key, EditKey::Enter);
}

TEST_F(OffscreenWindow, FullscreenKeepsTheWindowedPlaceForTheNextStart) {
  SDL_SetWindowSize(window_.window(), 450, 800);
  WindowSettings before;
  window_.placement(before);
  EXPECT_TRUE(before.hasSize);
  EXPECT_EQ(before.width, 450);
  EXPECT_FALSE(before.fullscreen);

  window_.setFullscreen(true);
  ASSERT_TRUE(window_.fullscreen()) << SDL_GetError();
  WindowSettings during;
  // While fullscreen, placement() still reports the windowed 450 by 800 and not the desktop's
  // size, or the next start would open a window as large as the screen.
  window_.placement(during);
  EXPECT_TRUE(during.fullscreen);
  EXPECT_EQ(during.width, 450);
  EXPECT_EQ(during.height, 800);
  // The canvas still fits whole, whatever the desktop's shape.
  const Letterbox box = window_.letterbox();
  // A negative offset would mean that the canvas sticks out of the window on that axis.
  EXPECT_GE(box.offsetX, 0);
  EXPECT_GE(box.offsetY, 0);

  window_.setFullscreen(false);
  EXPECT_FALSE(window_.fullscreen());
}

// Not a fixture test, because the fixture's SetUp() opens its window without remembered settings.
// It therefore has to set and clear the environment itself.
TEST(OffscreenWindowPlacement, OpensAtTheRememberedSizeAndFullscreen) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  WindowSettings remembered;
  remembered.hasSize = true;
  remembered.width = 396;
  remembered.height = 704;
  remembered.fullscreen = true;
  {
    // The inner scope destroys the window before the driver variables are cleared.
    Window window;
    std::string error;
    ASSERT_TRUE(window.open("test", &error, remembered)) << error;
    EXPECT_TRUE(window.fullscreen());
    WindowSettings now;
    window.placement(now);
    EXPECT_EQ(now.width, 396);
    EXPECT_EQ(now.height, 704);
    EXPECT_TRUE(now.fullscreen);
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_RENDER_DRIVER");
  unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
}

TEST_F(OffscreenWindow, FocusMinimiseAndClose) {
  mouse(SDL_MOUSEBUTTONDOWN, 500, 500);
  input_.beginFrame();
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // the held touch does not outlive the focus
  input_.beginFrame();
  // Losing the focus ends the touch as Canceled for one frame, so the game can tell it from a
  // finished tap.
  ASSERT_EQ(input_.touchCount(), 1);
  EXPECT_EQ(input_.touches()[0].phase, TouchPhase::Canceled);
  mouse(SDL_MOUSEBUTTONUP, 500, 500);  // the button coming up later is nothing
  // Two frames go by so that both the canceled touch and anything the late release might have
  // queued would have had their turn.
  input_.beginFrame();
  input_.beginFrame();
  EXPECT_EQ(input_.touchCount(), 0);

  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(events_.minimised());
  // A second minimise or restore without a change in between must not reach the listener again:
  // four window events, one pause and one resume.
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);  // told once
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  events_.handle(quit, window_, input_, recorder_);
  EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
}

TEST(WindowApp, WithoutADisplayItSaysHowToRunHeadless) {
  // SDL has no driver of this name, so starting video fails as it would on a machine without a
  // display.
  setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  Options options;
  options.dataDir = testing::TempDir();
  options.seed = 1;
  options.lang = "kor";
  GameSession session(options);
  testing::internal::CaptureStderr();
  const int status = runWindowApp(session);
  const std::string said = testing::internal::GetCapturedStderr();
  unsetenv("SDL_VIDEODRIVER");
  // The failure is an exit status plus a message naming both ways to run without a display.
  EXPECT_EQ(status, 2);
  EXPECT_NE(said.find("zurbike console"), std::string::npos) << said;
  EXPECT_NE(said.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << said;
}

}  // namespace
}  // namespace zb::sdl
