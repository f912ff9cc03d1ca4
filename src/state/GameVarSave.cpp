// Save and load of the record through the tagged store. The field table gives the keys, their
// order, kinds and saved element counts; the key of element j of an array is name + j.
#include <string>

#include "state/GameVar.h"
#include "state/SaveRows.h"
#include "state/TaggedPrefs.h"

namespace {

std::string keyOf(const zb::FieldInfo& f, int index) {
  return f.length > 0 ? f.name + std::to_string(index) : f.name;
}

int savedElements(const zb::FieldInfo& f) { return f.length > 0 ? f.savedCount : 1; }

std::size_t savedEntries() {
  static const std::size_t count = [] {
    std::size_t n = 0;
    for (const zb::FieldInfo& f : GameVarRecord::fields())
      if (f.savedCount > 0) n += static_cast<std::size_t>(savedElements(f));
    return n;
  }();
  return count;
}

template <class T>
T read(const zb::FieldInfo& f, const GameVarRecord& owner, int index) {
  T v{};
  zb::ValueCodec<T>::parse(f.get(&owner, index), v);
  return v;
}

}  // namespace

void SaveRows(const GameVarRecord& record, zb::PrefsStore::Rows& into) {
  zb::TaggedPrefs& tagged = zb::Tagged();
  into.reserve(3 * savedEntries());  // each with its check and key index
  zb::PrefsStore::RowWriter rows(into);
  std::string key;
  for (const zb::FieldInfo& f : GameVarRecord::fields()) {
    if (f.savedCount <= 0) continue;
    for (int j = 0, n = savedElements(f); j < n; ++j) {
      key.assign(f.name);
      if (f.length > 0) key += std::to_string(j);
      switch (f.kind) {
        case zb::ValueKind::Big:
        case zb::ValueKind::Text:
          tagged.addString(rows, key, f.get(&record, j));
          break;
        case zb::ValueKind::Int:
          tagged.addInt(rows, key, read<int>(f, record, j));
          break;
        case zb::ValueKind::Float:
          tagged.addFloat(rows, key, read<float>(f, record, j));
          break;
        case zb::ValueKind::Bool:
          tagged.addInt(rows, key, read<bool>(f, record, j) ? 1 : 0);  // as setBool writes it
          break;
        default:
          break;
      }
    }
  }
}

void GameVarRecord::Save() {
  zb::PrefsStore& store = zb::Tagged().store();
  zb::PrefsStore::Rows rows = store.spareRows();
  SaveRows(*this, rows);
  store.save(std::move(rows));
}

void GameVarRecord::Load() {
  zb::TaggedPrefs& tagged = zb::Tagged();
  zb::PrefsStore& store = tagged.store();
  store.waitForSaves();  // the newest save asked for is the one loaded
  store.beginRead();     // one consistent snapshot
  for (const zb::FieldInfo& f : fields()) {
    if (f.savedCount <= 0) continue;
    for (int j = 0, n = savedElements(f); j < n; ++j) {
      const std::string key = keyOf(f, j);
      // Every default is the field's current value, so a missing or failed entry changes nothing.
      switch (f.kind) {
        case zb::ValueKind::Big:
        case zb::ValueKind::Text:
          f.set(this, j, tagged.getString(key, f.get(this, j)));
          break;
        case zb::ValueKind::Int:
          f.set(this, j, std::to_string(tagged.getInt(key, read<int>(f, *this, j))));
          break;
        case zb::ValueKind::Float:
          f.set(this, j,
                zb::ValueCodec<float>::format(tagged.getFloat(key, read<float>(f, *this, j))));
          break;
        case zb::ValueKind::Bool:
          f.set(this, j,
                getBool(tagged.getInt(key, read<bool>(f, *this, j) ? 1 : 0)) ? "true" : "false");
          break;
        default:
          break;
      }
    }
  }
  store.commit();
}

void GameVarRecord::setBool(const std::string& key, bool value) {
  zb::Tagged().setInt(key, value ? 1 : 0);
}

bool GameVarRecord::getBool(int value) const { return value == 1; }
