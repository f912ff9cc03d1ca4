// Puts the game a save code holds in place of the saved game of the open preferences store:
// the game there is first kept as a backup, then the new one (its record and, when the code
// carries them, its plain entries in place of the store's) is written in a single transaction,
// so a kill at any moment leaves the old game or the new one, never a mix. A store whose game
// cannot be kept, or that cannot be written, is refused and nothing changes.
#pragma once

#include <optional>
#include <string>

#include "state/SaveCode.h"

struct GameVarRecord;

namespace zb {

// Replaces GameVar and the saved game by `incoming` and the store's plain entries by `plain`
// (kept as they are when there is none). The store (Preferences()) must be open on the data
// dir's file. `localSeconds` names the backup. *message says what was done or why not.
bool importSavedGame(const GameVarRecord& incoming, const std::optional<PlainEntries>& plain,
                     double localSeconds, std::string* message);

}  // namespace zb
