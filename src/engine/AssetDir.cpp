/*
 * Finds the assets folder by trying two layouts in turn and keeping the first that holds a
 * "scenes" folder. The public lookup runs that search once, on this process's own path, and later
 * calls return the stored result.
 */
#include "engine/AssetDir.h"

#include <filesystem>
#include <fstream>

namespace zb {

namespace fs = std::filesystem;

namespace {

// The checkout a build tree was configured from, as its cache records it.
std::string sourceDirOfBuildTree(const fs::path& buildDir) {
  std::ifstream cache(buildDir / "CMakeCache.txt");
  const std::string key = "zurbike_SOURCE_DIR:STATIC=";
  // The cache is plain "key=value" lines, so whatever follows the matched key is the path; a
  // missing file reads no lines and gives "".
  for (std::string line; std::getline(cache, line);)
    if (line.rfind(key, 0) == 0) return line.substr(key.size());
  return {};
}

}  // namespace

std::string findAssetDir(const std::string& exePath) {
  std::error_code ec;
  const fs::path bin = fs::path(exePath).parent_path();
  const fs::path installed = bin / ".." / "share" / "zurbike" / "assets";
  if (fs::is_directory(installed / "scenes", ec)) return fs::weakly_canonical(installed, ec).string();
  const std::string source = sourceDirOfBuildTree(bin);
  if (!source.empty() && fs::is_directory(fs::path(source) / "assets" / "scenes", ec))
    return (fs::path(source) / "assets").string();
  return {};
}

const std::string& gameAssetDir() {
  static const std::string dir = [] {
    std::error_code ec;
    // Resolves the link to the real binary; on failure the result is "", without a search.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : findAssetDir(self.string());
  }();
  return dir;
}

}  // namespace zb
