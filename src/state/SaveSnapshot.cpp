#include "state/SaveSnapshot.h"

#include <cstdlib>

#include "state/SavedKeys.h"
#include "state/TaggedPrefs.h"

void SaveSnapshot::take(const GameVarRecord& record) {
  record_ = record;
  // Drawn here, in save order, so the keys a save takes never depend on when it is written.
  zb::TaggedPrefs& tagged = zb::Tagged();
  secrets_.resize(zb::savedKeys().size());
  // Rows are made from the saved keys and the tagged store, so a save still on its way when the
  // program ends must land before they go; registered once both exist, this runs before that.
  static const int landFirst = std::atexit([] { zb::Tagged().store().waitForSaves(); });
  (void)landFirst;
  for (std::uint8_t& secret : secrets_) secret = static_cast<std::uint8_t>(tagged.drawSecret());
}

void SaveSnapshot::rows(zb::PrefsStore::RowWriter& into) {
  zb::TaggedPrefs& tagged = zb::Tagged();
  const std::vector<zb::SavedKey>& saved = zb::savedKeys();
  for (std::size_t n = 0; n < saved.size(); ++n) {
    const zb::SavedKey& k = saved[n];
    const int secret = secrets_[n];
    switch (k.field->kind) {
      case zb::ValueKind::Big:
      case zb::ValueKind::Text:
        tagged.addString(into, k.key, k.field->get(&record_, k.index), secret);
        break;
      case zb::ValueKind::Int:
        tagged.addInt(into, k.key, zb::savedValue<int>(k, &record_), secret);
        break;
      case zb::ValueKind::Float:
        tagged.addFloat(into, k.key, zb::savedValue<float>(k, &record_), secret);
        break;
      case zb::ValueKind::Bool:
        // As setBool writes it.
        tagged.addInt(into, k.key, zb::savedValue<bool>(k, &record_) ? 1 : 0, secret);
        break;
      default:
        break;
    }
  }
}
