// The start-up load from a store whose rows come from the bytes: the record's own keys and their
// check keys, with values of any kind and content, as another program or a damaged disk could
// leave them. The load takes what checks out and leaves the rest at its start value.
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "state/TaggedPrefs.h"

namespace {

const std::vector<std::string>& savedKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    for (const zb::FieldInfo& f : GameVarRecord::fields()) {
      if (f.savedCount <= 0) continue;
      if (f.length == 0) out.push_back(f.name);
      for (int j = 0; f.length > 0 && j < f.savedCount; ++j) out.push_back(f.name + std::to_string(j));
    }
    return out;
  }();
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zb::PrefsStore& store = zb::Preferences();
  store.openMemory();
  zb::TaggedPrefs& tagged = zb::Tagged();
  tagged.installKeys();
  // Each row: a key byte, a byte of kind and form, a length byte, then the value's bytes. The
  // form writes the entry as the game does (its check holds) or one of its three keys raw.
  static const char* const rawSuffixes[] = {"", "", "_encryption_check", "_used_key"};
  store.begin();
  for (std::size_t at = 0; at + 3 <= size;) {
    const std::string& name = savedKeys()[data[at] % savedKeys().size()];
    const int kind = data[at + 1] % 3, form = data[at + 1] >> 6;
    const std::size_t length = std::min<std::size_t>(data[at + 2], size - at - 3);
    const std::string_view value(reinterpret_cast<const char*>(data) + at + 3, length);
    at += 3 + length;
    int i = 0;
    float f = 0;
    std::memcpy(&i, value.data(), std::min(sizeof i, value.size()));
    std::memcpy(&f, value.data(), std::min(sizeof f, value.size()));
    if (form == 0) {
      if (kind == 0) tagged.setString(name, value);
      if (kind == 1) tagged.setInt(name, i);
      if (kind == 2) tagged.setFloat(name, f);
      continue;
    }
    const std::string key = name + rawSuffixes[form];
    if (kind == 0) store.setString(key, value);
    if (kind == 1) store.setInt(key, i);
    if (kind == 2) store.setFloat(key, f);
  }
  store.commit();
  GameVar = GameVarRecord{};
  GameVar.Load();
  return 0;
}
