/*
 * Loads prefab JSON by name and keeps each parsed result in a map, so later finds skip the disk.
 * Failures are not kept, so a prefab that failed to load is tried again on the next find.
 */
#include "engine/PrefabLibrary.h"

#include <fstream>
#include <sstream>

namespace zb {

bool readJsonFile(const std::string& path, nlohmann::json& out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    out = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = path + ": not JSON (" + e.what() + ")";
    return false;
  }
  return true;
}

void PrefabLibrary::setAssetDir(std::string dir) {
  assetDir_ = std::move(dir);
  // Drops prefabs given through add as well, and ends the life of every pointer find has returned.
  cache_.clear();
}

std::string PrefabLibrary::fileOf(std::string_view name) const {
  return assetDir_ + "/prefabs/" + std::string(name) + ".json";
}

const nlohmann::json* PrefabLibrary::find(std::string_view name, std::string* error) {
  if (auto it = cache_.find(name); it != cache_.end()) return &it->second;
  // Names come from files and the console; keep them inside the prefab folder.
  if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') {
    if (error) *error = "bad prefab name \"" + std::string(name) + "\"";
    return nullptr;
  }
  nlohmann::json loaded;
  if (!readJsonFile(fileOf(name), loaded, error)) return nullptr;
  // Map entries stay where they are when others are added, so the returned pointer outlasts later
  // loads.
  return &cache_.emplace(std::string(name), std::move(loaded)).first->second;
}

void PrefabLibrary::add(std::string name, nlohmann::json object) {
  cache_[std::move(name)] = std::move(object);
}

}  // namespace zb
