// Prefab files (assets/prefabs/NAME.json), read once and kept.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zb {

class PrefabLibrary {
 public:
  explicit PrefabLibrary(std::string assetDir) : assetDir_(std::move(assetDir)) {}
  void setAssetDir(std::string dir);
  std::string fileOf(std::string_view name) const;
  // nullptr and *error (naming the file) when missing or not JSON.
  const nlohmann::json* find(std::string_view name, std::string* error);
  // A prefab given directly (tests, generated content) under a name.
  void add(std::string name, nlohmann::json object);
  void clear() { cache_.clear(); }
  // Takes over the prefabs `other` has read and this one has not.
  void merge(PrefabLibrary& other) { cache_.merge(other.cache_); }

 private:
  std::string assetDir_;
  std::map<std::string, nlohmann::json, std::less<>> cache_;
};

// Reads a whole JSON file; false with *error naming the file (and line, for a syntax error).
bool readJsonFile(const std::string& path, nlohmann::json& out, std::string* error);

}  // namespace zb
