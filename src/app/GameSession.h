// One run of the game, shared by the window and the console: the scene, the sound back end,
// the random seed, the data dir and the device language, and the application's life cycle.
#pragma once

#include <functional>
#include <string>

#include "app/CommandLine.h"
#include "engine/Scene.h"

namespace zb {

class GameSession {
 public:
  explicit GameSession(const Options& options);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;
  ~GameSession();

  Scene& scene() { return scene_; }
  const Scene& scene() const { return scene_; }
  const Options& options() const { return options_; }
  // The language the device reports: --lang, else the desktop's locale.
  const std::string& deviceLanguage() const { return deviceLanguage_; }
  // Where the scene plays its sounds; nullptr is silence. Not owned; set before starting.
  void setAudio(AudioBackend* audio);

  // The window face: the logo scene, which does the start-up load itself. With `upcoming`, the
  // logo's and then the game scene's draw lists as built (Scene::stageScene) are handed to it
  // as soon as each is made, the game scene built ahead so that the tap on the logo only
  // wakes it: what the window needs to rasterise their art before they show.
  void startLogo(const std::function<void(const DrawList&)>& upcoming = {});
  // The console face: the start-up load, then straight into the game scene.
  void startConsole();
  // One frame of dt seconds.
  void step(float dt);

  // Application notifications, passed to every live component.
  void notifyPause(bool paused);
  void notifyFocus(bool focused);
  void notifyQuit();
  // A component asked the application to quit (the exit routine).
  bool quitRequested() const;

  // As if the application quit and started again into the game scene: save as on quit, drop
  // every object and the whole record, run the start-up load, load the game scene.
  void restart();

  // Why the last start or restart could not load its scene or the saved game; empty when fine.
  const std::string& lastError() const { return lastError_; }

 private:
  bool loadScene(const std::string& name);
  void startUpLoad();

  Options options_;
  std::string deviceLanguage_;
  Scene scene_;
  std::string lastError_;
};

}  // namespace zb
