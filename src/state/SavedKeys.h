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

}  // namespace zb
