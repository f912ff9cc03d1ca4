// Scene and prefab descriptions from any JSON: built into a scene (prefabs by name from the
// game's own assets) and torn down again, or refused with a message.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "engine/SceneBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json desc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (desc.is_discarded()) return 0;
  zb::Scene scene;
  scene.setAssetDir(ZURBIKE_ASSET_DIR);
  zb::SceneBuilder builder(scene);
  std::string error;
  builder.buildObject(desc, nullptr, "fuzz.json", &error);
  scene.clear();
  return 0;
}
