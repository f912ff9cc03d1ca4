// The desktop keys through the window's own loop on the offscreen driver, as a player's key
// presses arrive: a press of Space or Enter is one tap of the road however long it is held, F11
// and Alt+Enter switch fullscreen and the window remembers it, and M silences everything through
// the settings' effect-sound switch, which the quit save keeps, so the next run starts silent.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameSession.h"
#include "app/WindowApp.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/sdl/SdlAudio.h"
#include "platform/PrefsStore.h"
#include "platform/WindowSettings.h"
#include "run/GiftTimer.h"
#include "shell/CtrExit.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "support/TempDir.h"

namespace zb {
namespace {

namespace fs = std::filesystem;

void pushKey(Uint32 type, SDL_Keycode sym, bool repeat = false, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat ? 1 : 0;
  SDL_PushEvent(&e);
}

void pressKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  pushKey(SDL_KEYDOWN, sym, false, mod);
  pushKey(SDL_KEYUP, sym);
}

// A controller's button; the events carry no controller an SDL build must know.
void pressPad(Uint8 button) {
  for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    SDL_PushEvent(&e);
  }
}

class DesktopKeys : public ::testing::Test {
 protected:
  // What the test does in the yard, frame by frame from its first frame there; false ends the run.
  using YardStep = std::function<bool(GameSession&, int frame)>;

  void SetUp() override {
    fs::create_directories(dir_.file("data"));
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_CONFIG_HOME", dir_.file("config").c_str(), 1);
    // A player past the opening talk, so keys reach the road from the yard's first frame.
    GameVar = GameVarRecord{};
    GameSession setup(options());
    setup.startConsole();
    ASSERT_EQ(setup.lastError(), "");
    GameVar.GAME_FIRST_NOTICE = true;
    GameVar.TUTO = true;
    setup.notifyQuit();
  }
  void TearDown() override {
    for (const char* name : {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION",
                             "SDL_AUDIODRIVER", "XDG_CONFIG_HOME"})
      unsetenv(name);
    Preferences().openMemory();
  }

  Options options() const {
    Options o;
    o.dataDir = dir_.file("data");
    o.seed = 1;
    o.lang = "kor";
    o.offline = true;
    return o;
  }

  // One run of the window face, started afresh as the program starts: the logo tapped until the
  // yard opens, then `step` each frame.
  void play(const YardStep& step) {
    GameVar = GameVarRecord{};
    GameSession session(options());
    int touch = 1, yardFrame = -1;
    const int status = runWindowApp(session, [&](GameSession& s) {
      if (yardFrame < 0 && s.scene().sceneName() != "game") {
        s.scene().input().press(touch, {360, 640});
        s.scene().input().release(touch++, {360, 640});
        return touch < 600;  // the logo opens the yard within a few seconds
      }
      return step(s, ++yardFrame);
    });
    ASSERT_EQ(status, 0);
    ASSERT_GE(yardFrame, 0) << "the yard never opened";
  }

  static int taps(GameSession& s) {
    auto* gauge = s.scene().FindObjectOfType<GiftTimer>(true);
    return gauge ? static_cast<int>(std::lround(gauge->fraction() / 0.0007f)) : -1;
  }
  static bool musicMuted(GameSession& s) {
    auto* audio = dynamic_cast<sdl::SdlAudio*>(&s.scene().audio());
    return audio && audio->muted();
  }
  // The settings popup's marks as it opens: "on" ticked, "off" ticked.
  static std::pair<bool, bool> soundMarks(GameSession& s) {
    auto* hub = s.scene().FindObjectOfType<UIManager>(true);
    Component* env = findFirstComponent(s.scene(), "Env");
    if (!hub || !env) return {false, false};
    hub->env();
    const std::pair<bool, bool> marks{env->gameObject().Find("check_1")->activeSelf(),
                                      env->gameObject().Find("check_2")->activeSelf()};
    hub->x_env();
    return marks;
  }
  WindowSettings remembered() const {
    return WindowSettings::read(dir_.file("config/zurbike/window.conf"));
  }

  zb::testing::TempDir dir_;
};

TEST_F(DesktopKeys, APressTapsOnceHoweverLongItIsHeld) {
  std::vector<int> seen;
  play([&](GameSession& s, int frame) {
    switch (frame) {
      case 5:
        seen.push_back(taps(s));
        pushKey(SDL_KEYDOWN, SDLK_SPACE);
        for (int i = 0; i < 4; ++i) pushKey(SDL_KEYDOWN, SDLK_SPACE, true);  // held
        break;
      case 10:
        seen.push_back(taps(s));
        pushKey(SDL_KEYUP, SDLK_SPACE);
        pressKey(SDLK_RETURN);
        break;
      case 15:
        seen.push_back(taps(s));
        pushKey(SDL_KEYDOWN, SDLK_KP_ENTER);
        pushKey(SDL_KEYDOWN, SDLK_KP_ENTER);  // a lost "up": still the same press
        break;
      case 20: seen.push_back(taps(s)); return false;
    }
    return true;
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(DesktopKeys, EscapeAndTheControllersBOpenTheExitPopupAndItsATaps) {
  std::vector<bool> exitShown;
  int tapsByPad = -1;
  play([&](GameSession& s, int frame) {
    CtrExit* exit = s.scene().FindObjectOfType<CtrExit>(true);
    if (!exit) return false;
    switch (frame) {
      case 3: pressPad(SDL_CONTROLLER_BUTTON_A); break;
      case 6:
        tapsByPad = taps(s);
        exitShown.push_back(exit->gameObject().activeSelf());
        pressKey(SDLK_ESCAPE);
        break;
      case 9:
        exitShown.push_back(exit->gameObject().activeSelf());
        exit->no();
        break;
      case 10:
        exitShown.push_back(exit->gameObject().activeSelf());
        pressPad(SDL_CONTROLLER_BUTTON_B);
        break;
      case 13: exitShown.push_back(exit->gameObject().activeSelf()); return false;
    }
    return true;
  });
  EXPECT_EQ(tapsByPad, 1);
  EXPECT_EQ(exitShown, (std::vector<bool>{false, true, false, true}));
}

TEST_F(DesktopKeys, F11AndAltEnterSwitchFullscreenAndTheWindowRemembersIt) {
  std::vector<bool> fullscreen;
  play([&](GameSession&, int frame) {
    if (frame == 3) pressKey(SDLK_F11);
    if (frame == 6) fullscreen.push_back(remembered().fullscreen);
    if (frame == 7) pressKey(SDLK_RETURN, KMOD_LALT);
    if (frame == 10) fullscreen.push_back(remembered().fullscreen);
    if (frame == 11) pressKey(SDLK_F11);
    return frame < 14;
  });
  EXPECT_EQ(fullscreen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(remembered().fullscreen) << "the end of the run keeps the state it ends in";
}

TEST_F(DesktopKeys, MSilencesTheGameAndTheNextRunStartsSilent) {
  bool effects = true, music = false;
  std::pair<bool, bool> marks;
  play([&](GameSession& s, int frame) {
    if (frame == 3) pressKey(SDLK_m);
    if (frame == 6) {
      effects = GameVar.EFFECT_SOUND;
      music = musicMuted(s);
      marks = soundMarks(s);
    }
    return frame < 6;  // closing the window: the quit save
  });
  EXPECT_FALSE(effects);
  EXPECT_TRUE(music);
  EXPECT_EQ(marks, std::make_pair(false, true));

  // The next start: silent from the yard's first frame, until M again.
  std::vector<bool> mutedThen;
  play([&](GameSession& s, int frame) {
    if (frame == 1) {
      effects = GameVar.EFFECT_SOUND;
      marks = soundMarks(s);
      mutedThen.push_back(musicMuted(s));
      pressKey(SDLK_m);
    }
    if (frame == 4) mutedThen.push_back(musicMuted(s));
    return frame < 4;
  });
  EXPECT_FALSE(effects);
  EXPECT_EQ(marks, std::make_pair(false, true));
  EXPECT_EQ(mutedThen, (std::vector<bool>{true, false}));

  play([&](GameSession& s, int frame) {
    effects = GameVar.EFFECT_SOUND;
    music = musicMuted(s);
    return frame < 1;
  });
  EXPECT_TRUE(effects);
  EXPECT_FALSE(music);
}

}  // namespace
}  // namespace zb
