/*
 * Flattens the record's field table into a list of keys, once, on the first call.
 */
#include "state/SavedKeys.h"

#include "state/GameVar.h"

namespace zb {

const std::vector<SavedKey>& savedKeys() {
  static const std::vector<SavedKey> keys = [] {
    std::vector<SavedKey> out;
    for (const FieldInfo& f : GameVarRecord::fields()) {
      if (f.savedCount <= 0) continue;
      if (f.length == 0) {
        out.push_back({f.name, &f, 0});
        continue;
      }
      // A savedCount of 2 on a field named abc gives abc0 and abc1.
      for (int j = 0; j < f.savedCount; ++j) out.push_back({f.name + std::to_string(j), &f, j});
    }
    return out;
  }();
  return keys;
}

}  // namespace zb
