/*
 * Carries out one command on a saved game and turns the outcome into an exit status. The
 * dispatcher at the end picks a handler by the face in the options. The backup handlers work
 * through a SaveBackups object on the data dir, while export and import go through the
 * process-wide preferences store. Those two install the tagged keys once the store is open, before
 * the record is loaded or imported.
 */
#include "app/SaveCommands.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/DeviceClock.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "state/SaveBackups.h"
#include "state/SaveCode.h"
#include "state/SaveCodeImport.h"
#include "state/TaggedPrefs.h"

namespace zb {

namespace {

// Cuts at the last dot only, so "a.b.c" gives "a.b"; a name without a dot comes back whole, since
// substr then runs to the end.
std::string stem(const std::string& name) { return name.substr(0, name.rfind('.')); }

int listBackups(const Options& o, std::ostream& out) {
  SaveBackups backups(o.dataDir);
  const auto entries = backups.list();
  // An empty list is an answer, not a failure: the status is still 0.
  if (entries.empty()) out << "no backups in " << backups.folder() << "\n";
  for (const SaveBackups::Entry& e : entries) {
    out << stem(e.name) << "  " << e.time << "  ";
    // A backup that is not sound keeps its line, with its problem in place of the figures.
    if (e.sound)
      out << "gold " << e.gold.toString() << "  speed level " << e.speedLevel.toString()
          << "  stage " << e.stage << "\n";
    else
      out << e.problem << "\n";
  }
  return 0;
}

int restoreBackup(const Options& o, std::ostream& out, std::ostream& err) {
  std::string message;
  const bool done = SaveBackups(o.dataDir).restore(o.commandArgument, &message);
  (done ? out : err) << (done ? "" : "zurbike: ") << message << "\n";
  return done ? 0 : 1;
}

std::string storePath(const Options& o) {
  return (std::filesystem::path(o.dataDir) / "prefs.sqlite3").string();
}

std::string figures(const GameVarRecord& r) {
  return "gold " + r.COIN.toString() + ", speed level " + r.ZUR_SPEED_LV.toString() + ", stage " +
         std::to_string(r.checklimit_max_index);
}

int exportCode(const Options& o, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  // Given `ec`, the query does not throw; a path it cannot examine counts as no saved game.
  if (!std::filesystem::is_regular_file(storePath(o), ec)) {
    err << "zurbike: no saved game in " << o.dataDir << "\n";
    return 1;
  }
  // Read as the game loads it, without writing a byte of the data dir.
  PrefsStore& store = Preferences();
  if (!store.openForReading(storePath(o))) {
    err << "zurbike: the saved game cannot be read: " << store.lastError() << "\n";
    return 1;
  }
  Tagged().installKeys();
  // Reset first, so a field that Load leaves alone holds its initial value.
  GameVar = GameVarRecord{};
  GameVar.Load();
  const std::string code = SaveCode::write(GameVar, SaveCode::plainEntriesOf(store));
  // Without a file name the code goes out alone, with no line of figures around it.
  if (o.commandArgument.empty()) {
    out << code << "\n";
    return 0;
  }
  std::ofstream file(o.commandArgument, std::ios::binary | std::ios::trunc);
  file << code << "\n";
  // Closed before the test because buffered bytes may only reach the disk here; the same test also
  // catches a file that never opened.
  file.close();
  if (!file) {
    err << "zurbike: cannot write the save code to " << o.commandArgument << "\n";
    return 1;
  }
  out << "the save code (" << figures(GameVar) << ") is in " << o.commandArgument << "\n";
  return 0;
}

int importCode(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string text;
  if (o.commandArgument == "-") {
    text.assign(std::istreambuf_iterator<char>(in), {});
  } else {
    std::error_code ec;
    std::ifstream file(o.commandArgument, std::ios::binary);
    // A directory is asked about separately, since opening one as a stream can succeed on Linux
    // and would then read as empty text.
    if (std::filesystem::is_directory(o.commandArgument, ec) || !file) {
      err << "zurbike: cannot read the save code file " << o.commandArgument << "\n";
      return 2;
    }
    text.assign(std::istreambuf_iterator<char>(file), {});
  }
  std::string reason;
  std::optional<PlainEntries> plain;
  // Read in full before the preferences are opened, so a refused code leaves the store untouched.
  const auto record = SaveCode::read(text, &reason, &plain);
  if (!record) {
    err << "zurbike: the save code is refused: " << reason << "; nothing was changed\n";
    return 1;
  }
  openPreferences(o.dataDir);
  Tagged().installKeys();
  const DeviceTime now = o.deviceTime.value_or(machineDeviceTime());
  std::string message;
  // The import takes local time: 1000 UTC seconds with an offset of 32400 is passed as 33400.
  const bool done = importSavedGame(*record, plain, now.utcSeconds + now.utcOffsetSeconds, &message);
  if (!done) {
    err << "zurbike: " << message << "\n";
    return 1;
  }
  out << "imported the save code (" << figures(*record) << "); " << message << "\n";
  return 0;
}

}  // namespace

int runSaveCommand(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
  switch (o.face) {
    case Face::Export:
      return exportCode(o, out, err);
    case Face::Import:
      return importCode(o, in, out, err);
    case Face::Backups:
      return listBackups(o, out);
    case Face::Restore:
      return restoreBackup(o, out, err);
    default:
      err << "zurbike: not a command on the saved game\n";
      return 2;
  }
}

}  // namespace zb
