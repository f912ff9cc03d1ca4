// The saved game's keys: one per saved field, one per saved element of an array field (the
// field's name followed directly by the index), in save order.
#pragma once

#include <string>
#include <vector>

#include "engine/Reflect.h"

namespace zb {

struct SavedKey {
  std::string key;
  const FieldInfo* field = nullptr;  // of GameVarRecord::fields()
  int index = 0;                     // the element; 0 for a scalar
};

const std::vector<SavedKey>& savedKeys();

// The element's value in `record` as its type; the type's default when its text reads as none.
template <class T>
T savedValue(const SavedKey& k, const void* record) {
  T v{};
  ValueCodec<T>::parse(k.field->get(record, k.index), v);
  return v;
}

}  // namespace zb
