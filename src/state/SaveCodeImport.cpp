/*
 * Moves a decoded save into the open store in four steps: refuse a store that cannot write, back
 * up the game there, write the record and plain entries in one batch, then load them again and
 * compare. The steps share the global GameVar, which Save writes from and Load fills, so it takes
 * the incoming record before the one and is reset before the other.
 */
#include "state/SaveCodeImport.h"

#include <filesystem>

#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "state/SaveBackups.h"
#include "state/SaveCode.h"
#include "state/TaggedPrefs.h"

namespace zb {

namespace {

// Inside the import's batch: the store's plain entries become exactly the code's.
void replacePlain(PrefsStore& store, const PlainEntries& plain) {
  // plainEntriesOf hands back a finished list, so removing entries does not disturb the loop.
  for (const SaveCodeEntry& old : SaveCode::plainEntriesOf(store)) store.remove(old.key);
  for (const SaveCodeEntry& e : plain) {
    int i = 0;
    float f = 0;
    if (e.kind == "int" && ValueCodec<int>::parse(e.value, i))
      store.setInt(e.key, i);
    else if (e.kind == "float" && ValueCodec<float>::parse(e.value, f))
      store.setFloat(e.key, f);
    else
      store.setString(e.key, e.value);
  }
}

}  // namespace

bool importSavedGame(const GameVarRecord& incoming, const std::optional<PlainEntries>& plain,
                     double localSeconds, std::string* message) {
  auto say = [&](std::string text) {
    if (message) *message = std::move(text);
  };
  PrefsStore& store = Preferences();
  if (store.path().empty() || store.cannotSave()) {
    say("the saved game cannot be written here: " + store.lastError());
    return false;
  }
  std::string kept;
  // A store without COIN counts as holding no game: no backup is made and kept stays empty.
  if (store.has("COIN")) {
    std::string error;
    const std::string dataDir = std::filesystem::path(store.path()).parent_path().string();
    auto name = SaveBackups(dataDir).take(store.path(), localSeconds, &error);
    if (!name) {
      say("the game there cannot be kept as a backup (" + error + "); nothing was changed");
      return false;
    }
    // Cut at the last dot: a.b.json is told to the player as a.b, and a name without a dot stays
    // whole.
    kept = name->substr(0, name->rfind('.'));
  }
  GameVar = incoming;
  store.begin();
  if (plain) replacePlain(store, *plain);
  GameVar.Save();
  const bool committed = store.commit();
  // Read back as the next start will: the save landed whole, or the player hears of it.
  GameVar = GameVarRecord{};
  GameVar.Load();
  // Lists compare by position too, so the code's plain entries must come in key order, as
  // plainEntriesOf gives them.
  const bool whole = committed && SaveCode::entriesOf(GameVar) == SaveCode::entriesOf(incoming) &&
                     (!plain || SaveCode::plainEntriesOf(store) == *plain);
  GameVar = incoming;
  if (!whole) {
    say("the new game could not be written: " + store.lastError() +
        (kept.empty() ? "" : "; the game there before is kept as backup " + kept));
    return false;
  }
  say(kept.empty() ? "there was no game before it" : "the game there before is kept as backup " + kept);
  return true;
}

}  // namespace zb
