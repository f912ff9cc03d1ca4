// Save and load of the record through the tagged store, entry by entry of the saved keys.
#include <memory>
#include <string>

#include "state/GameVar.h"
#include "state/SaveSnapshot.h"
#include "state/SavedKeys.h"
#include "state/TaggedPrefs.h"

void GameVarRecord::Save() {
  zb::PrefsStore& store = zb::Tagged().store();
  std::shared_ptr<SaveSnapshot> snapshot =
      std::dynamic_pointer_cast<SaveSnapshot>(store.spareSnapshot());
  if (!snapshot) snapshot = std::make_shared<SaveSnapshot>();
  snapshot->take(*this);
  store.save(std::move(snapshot));
}

void GameVarRecord::Load() {
  zb::TaggedPrefs& tagged = zb::Tagged();
  zb::PrefsStore& store = tagged.store();
  store.waitForSaves();  // the newest save asked for is the one loaded
  store.beginRead();     // one consistent snapshot
  for (const zb::SavedKey& k : zb::savedKeys()) {
    const zb::FieldInfo& f = *k.field;
    const int j = k.index;
    // Every default is the field's current value, so a missing or failed entry changes nothing.
    switch (f.kind) {
      case zb::ValueKind::Big:
      case zb::ValueKind::Text:
        f.set(this, j, tagged.getString(k.key, f.get(this, j)));
        break;
      case zb::ValueKind::Int:
        f.set(this, j, std::to_string(tagged.getInt(k.key, zb::savedValue<int>(k, this))));
        break;
      case zb::ValueKind::Float: {
        const float loaded = tagged.getFloat(k.key, zb::savedValue<float>(k, this));
        f.set(this, j, zb::ValueCodec<float>::format(loaded));
        break;
      }
      case zb::ValueKind::Bool: {
        const int loaded = tagged.getInt(k.key, zb::savedValue<bool>(k, this) ? 1 : 0);
        f.set(this, j, getBool(loaded) ? "true" : "false");
        break;
      }
      default:
        break;
    }
  }
  store.commit();
}

void GameVarRecord::setBool(const std::string& key, bool value) {
  zb::Tagged().setInt(key, value ? 1 : 0);
}

bool GameVarRecord::getBool(int value) const { return value == 1; }
