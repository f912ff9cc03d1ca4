// Puts the game a save code holds in place of the saved game of the open preferences store:
// the game there is first kept as a backup, then the new one is written as one save, a single
// transaction, so a kill at any moment leaves the old game or the new one, never a mix. A
// store whose game cannot be kept, or that cannot be written, is refused and nothing changes.
#pragma once

#include <string>

struct GameVarRecord;

namespace zb {

// Replaces GameVar and the saved game by `incoming`. The store (Preferences()) must be open on
// the data dir's file. `localSeconds` names the backup. *message says what was done or why not.
bool importSavedGame(const GameVarRecord& incoming, double localSeconds, std::string* message);

}  // namespace zb
