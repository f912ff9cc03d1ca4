#include "app/GameSession.h"

#include <iostream>

#include "engine/DrawList.h"
#include "engine/Random.h"
#include "platform/HouseAds.h"
#include "platform/WebTime.h"
#include "platform/DeviceClock.h"
#include "platform/NetworkStatus.h"
#include "platform/PrefsStore.h"
#include "shell/StartUp.h"
#include "state/GameVar.h"
#include "state/LanguageChoice.h"

namespace zb {

GameSession::GameSession(const Options& options)
    : options_(options),
      deviceLanguage_(options.lang.empty() ? desktopLocale() : options.lang) {
  rng().seed(options_.seed);
  houseAdsDefaults() = {options_.adFill, options_.adLoadDelay, options_.seed};
  setStartUpEnvironment({options_.dataDir, deviceLanguage_});
  if (!options_.timeUrl.empty()) setTimeServiceUrl(options_.timeUrl);
  if (std::string warning = WebTime::libraryWarning(); !warning.empty())
    std::cerr << "zurbike: " << warning << "\n";
  const DeviceTime now = options_.deviceTime.value_or(machineDeviceTime());
  scene_.clock().set(now.utcSeconds);
  scene_.clock().setUtcOffsetSeconds(now.utcOffsetSeconds);
  setNetworkReachable(!options_.offline);
}

GameSession::~GameSession() = default;

void GameSession::setAudio(AudioBackend* audio) { scene_.setAudio(audio); }

void GameSession::startLogo(const std::function<void(const DrawList&)>& upcoming) {
  lastError_.clear();
  DrawList asBuilt;
  // A scene that does not build is reported by its load.
  if (upcoming && scene_.stageScene("logo", &asBuilt)) upcoming(asBuilt);
  loadScene("logo");
  if (upcoming && scene_.stageScene("game", &asBuilt)) upcoming(asBuilt);
}

void GameSession::startConsole() {
  lastError_.clear();
  startUpLoad();
  // The console's first command sees what the first frame shows; no game time passes.
  if (loadScene("game")) scene_.startPending();
}

void GameSession::step(float dt) { scene_.step(dt); }

void GameSession::notifyPause(bool paused) { scene_.notifyApplicationPause(paused); }
void GameSession::notifyFocus(bool focused) { scene_.notifyApplicationFocus(focused); }
// The quit save is on disk before the game goes on to close.
void GameSession::notifyQuit() {
  scene_.notifyApplicationQuit();
  Preferences().waitForSaves();
}
bool GameSession::quitRequested() const { return scene_.quitRequested(); }

void GameSession::restart() {
  lastError_.clear();
  notifyQuit();
  // The device's clock runs on through a restart; only the game starts over.
  const VirtualClock clock = scene_.clock();
  scene_.clear();
  scene_.time() = Time{};
  scene_.input() = Input{};  // no finger from before the restart lands in the new game
  scene_.clock() = clock;
  GameVar = GameVarRecord{};
  rng().seed(options_.seed);
  startUpLoad();
  // The console's first command sees what the first frame shows; no game time passes.
  if (loadScene("game")) scene_.startPending();
}

void GameSession::startUpLoad() {
  std::string error;
  if (!RunStartUpLoad(&error)) lastError_ = "the saved game is kept in memory only: " + error;
}

bool GameSession::loadScene(const std::string& name) {
  std::string error;
  if (scene_.loadSceneNow(name, &error)) return true;
  if (!lastError_.empty()) lastError_ += "; ";
  lastError_ += "scene " + name + " did not load: " + error;
  return false;
}

}  // namespace zb
