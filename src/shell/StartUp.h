// The start-up load both faces share: the logo scene runs it before the first tap, the console
// before the game scene.
#pragma once

#include <string>

namespace zb {

// Where the saved game lives and the language the device reports. The application sets it
// once, before any scene starts.
struct StartUpEnvironment {
  std::string dataDir;
  std::string deviceLanguage;
};

void setStartUpEnvironment(StartUpEnvironment environment);
const StartUpEnvironment& startUpEnvironment();

// Opens the preferences store in the data dir, installs the five keys of the tagged store,
// loads the saved game into GameVar and picks GameVar.lan when it is empty (or damaged).
// False and *error when the store could not be opened; the game then runs on the values the
// record already holds and the language is still picked.
bool RunStartUpLoad(std::string* error = nullptr);

}  // namespace zb
