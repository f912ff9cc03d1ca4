#include "app/WindowApp.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "BuildSettings.h"
#include "app/BigBlocks.h"
#include "app/GameSession.h"
#include "app/TouchSpots.h"
#include "app/SoundKey.h"
#include "engine/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WindowEvents.h"
#include "platform/Clipboard.h"
#include "platform/DeviceSettings.h"
#include "platform/ExternalLink.h"
#include "platform/QuitSignals.h"
#include "platform/WindowSettings.h"
#include "shell/SoundRecipes.h"

namespace zb {

namespace {

constexpr int kDefaultFrameRate = 60;
constexpr double kLongestFrame = 0.25;  // a stall (a dragged window) is not replayed as game time

// The desktop's own settings file; none (nothing kept) without a home directory.
std::string windowSettingsPath() {
  return WindowSettings::defaultPath([](const char* n) { return SDL_getenv(n); }).value_or("");
}

class SessionEvents final : public sdl::WindowEvents::Listener {
 public:
  SessionEvents(GameSession& session, sdl::SdlAudio& audio, sdl::Window& window, SoundKey& sound,
                std::string settingsPath)
      : session_(session), audio_(audio), window_(window), sound_(sound),
        settingsPath_(std::move(settingsPath)) {}
  void focusChanged(bool focused) override { session_.notifyFocus(focused); }
  void pauseChanged(bool paused) override {
    audio_.pauseAll(paused);
    session_.notifyPause(paused);
  }
  void quit() override { closed_ = true; }
  void tapKey() override { tapRoad(session_.scene(), nextTouchId_++); }
  void toggleFullscreen() override {
    window_.setFullscreen(!window_.fullscreen());
    keepSettings();
  }
  void toggleSound() override {
    sound_.toggle(session_.scene());
    keepSettings();
  }
  bool closed() const { return closed_; }

  // Written at every change the player makes and at the end, so a kill loses at most the
  // window's last move.
  void keepSettings() {
    if (settingsPath_.empty()) return;
    WindowSettings settings;
    window_.placement(settings);
    settings.muted = sound_.muted();
    std::string error;
    if (!settings.write(settingsPath_, &error)) std::cerr << "zurbike: " << error << "\n";
  }

 private:
  // Apart from the mouse's touch 0, so a key's tap never ends the mouse's touch.
  static constexpr int kFirstKeyTouch = 1000;

  GameSession& session_;
  sdl::SdlAudio& audio_;
  sdl::Window& window_;
  SoundKey& sound_;
  std::string settingsPath_;
  int nextTouchId_ = kFirstKeyTouch;
  bool closed_ = false;
};

// Lets the screen sleep or not as the game asks, telling SDL only when that changes.
void honourScreenSleep() {
  static int applied = -1;
  const int never = deviceSettings().screenNeverSleeps ? 1 : 0;
  if (never == applied) return;
  applied = never;
  if (never)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

// Text input (and a phone's keyboard) only while a text field holds the focus.
void honourTextFocus(const Input& input) {
  const bool wanted = input.textFocus() != nullptr;
  if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
    if (wanted)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

// The desktop groups the window under the installed entry and icon by the app id; SDL reads
// these before the window opens.
void nameTheWindow() {
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", build_settings::kAppId, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", build_settings::kAppId, 0);
  SDL_SetHint(SDL_HINT_APP_NAME, "Zurbike");
}

void setWindowIcon(SDL_Window* window, const std::string& assetDir) {
  SDL_RWops* in = SDL_RWFromFile((assetDir + "/art/icon/zurbike.svg").c_str(), "rb");
  SDL_Surface* icon = in ? IMG_LoadSizedSVG_RW(in, 64, 64) : nullptr;
  if (in) SDL_RWclose(in);
  if (!icon) return;  // the window keeps the desktop's default icon
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

int runWindowApp(GameSession& session, const FrameObserver& afterFrame) {
  returnBigBlocksWhenFreed();
  nameTheWindow();
  SDL_SetMainReady();
  // Hang-up, terminate and interrupt all end the game through its quit save: ours catch all three.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(0) != 0) {
    std::cerr << "zurbike: SDL did not start: " << SDL_GetError() << "\n";
    return 2;
  }
  // Controllers are an extra: without them the keyboard and mouse play as well.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::cerr << "zurbike: no game controllers (" << SDL_GetError() << ")\n";
  int status = 0;
  {
    const std::string settingsPath = windowSettingsPath();
    const WindowSettings settings =
        settingsPath.empty() ? WindowSettings{} : WindowSettings::read(settingsPath);
    // The logo's music and the yard's are made while the window opens and the logo shows.
    SoundRecipes sounds;
    sounds.prepare({"bgm_logo", "bgm_madang"});
    sdl::Window window;
    std::string error;
    if (!window.open("zurbike", &error, settings)) {
      std::cerr << "zurbike: no display (" << error << "): run `zurbike console` for the headless game "
                   "(SDL_VIDEODRIVER=offscreen for screenshots)\n";
      SDL_Quit();
      return 2;
    }
    std::string audioError;
    sdl::SdlAudio audio(sounds, &audioError);
    if (!audio.isOpen()) std::cerr << "zurbike: " << audioError << "; the game runs silent\n";
    sdl::FontLibrary fonts;
    if (!fonts.ok()) std::cerr << "zurbike: " << fonts.error() << "\n";
    setWindowIcon(window.window(), session.scene().assetDir());
    sdl::Renderer renderer(window.renderer(), fonts, session.scene().assetDir() + "/art");
    session.setAudio(&audio);
    setExternalLinkOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    setClipboardWriter([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    setClipboardReader([] {
      char* text = SDL_GetClipboardText();
      std::string copy = text ? text : "";
      SDL_free(text);
      return copy;
    });

    SoundKey sound;
    sound.restore(settings.muted);
    // The logo's pictures are rasterised from now on, and the yard's while the logo shows, so
    // neither first frame waits for all of them.
    session.startLogo([&](const DrawList& upcoming) { renderer.prefetch(upcoming, window.letterbox()); });
    if (!session.lastError().empty()) {
      std::cerr << "zurbike: " << session.lastError() << "\n";
      status = 1;
    }
    SessionEvents listener(session, audio, window, sound, settingsPath);
    sdl::WindowEvents events;
    DrawList list;
    const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (status == 0) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) events.handle(e, window, session.scene().input(), listener);
      if (listener.closed() || quitSignalled()) {
        session.notifyQuit();
        break;
      }
      const Uint64 now = SDL_GetPerformanceCounter();
      const double dt = std::min((now - last) * tick, kLongestFrame);
      last = now;
      session.step(static_cast<float>(dt));
      if (session.quitRequested()) break;  // the exit routine has saved
      audio.setMuted(sound.muted());
      audio.startReady();
      honourScreenSleep();
      honourTextFocus(session.scene().input());
      if (!events.minimised()) {
        session.scene().buildDrawList(list);
        renderer.setCanvas(window.canvas());
        renderer.draw(list, window.letterbox());
        SDL_RenderPresent(window.renderer());
      }
      if (afterFrame && !afterFrame(session)) {
        session.notifyQuit();
        break;
      }
      // Vsync usually sets the pace; this keeps it where there is none, and idles when hidden.
      const int rate = events.minimised() ? 10
                       : deviceSettings().targetFrameRate > 0 ? deviceSettings().targetFrameRate
                                                              : kDefaultFrameRate;
      const double spent = (SDL_GetPerformanceCounter() - now) * tick;
      const double left = 1.0 / rate - spent;
      if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
    }
    listener.keepSettings();
    setExternalLinkOpener(nullptr);
    setClipboardWriter(nullptr);
    setClipboardReader(nullptr);
    session.setAudio(nullptr);
  }
  SDL_Quit();
  return status;
}

}  // namespace zb
