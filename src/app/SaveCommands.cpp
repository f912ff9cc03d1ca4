#include "app/SaveCommands.h"

#include <iostream>

#include "state/SaveBackups.h"

namespace zb {

namespace {

std::string stem(const std::string& name) { return name.substr(0, name.rfind('.')); }

int listBackups(const Options& o, std::ostream& out) {
  SaveBackups backups(o.dataDir);
  const auto entries = backups.list();
  if (entries.empty()) out << "no backups in " << backups.folder() << "\n";
  for (const SaveBackups::Entry& e : entries) {
    out << stem(e.name) << "  " << e.time << "  ";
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

}  // namespace

int runSaveCommand(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
  (void)in;
  switch (o.face) {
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
