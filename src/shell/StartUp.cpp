#include "shell/StartUp.h"

#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "state/LanguageChoice.h"
#include "state/TaggedPrefs.h"

namespace zb {

namespace {
StartUpEnvironment& environment() {
  static StartUpEnvironment e;
  return e;
}
}  // namespace

void setStartUpEnvironment(StartUpEnvironment e) { environment() = std::move(e); }

const StartUpEnvironment& startUpEnvironment() { return environment(); }

bool RunStartUpLoad(std::string* error) {
  const StartUpEnvironment& env = environment();
  bool ok = true;
  // Without a data dir (a test that set up its own store) the current store is used as it is.
  if (!env.dataDir.empty()) {
    PrefsStore& store = openPreferences(env.dataDir);
    if (store.path().empty()) {
      ok = false;
      if (error) *error = store.lastError();
    }
  }
  Tagged().installKeys();
  GameVar.Load();
  GameVar.lan = languageAtStart(GameVar.lan, env.deviceLanguage);
  return ok;
}

}  // namespace zb
