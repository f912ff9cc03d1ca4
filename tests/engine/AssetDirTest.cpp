// Where the game looks for its assets, for an executable in each kind of place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/AssetDir.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A directory tree made for one test. The temporary directory is declared before root because
// members are built in that order and root takes its path.
struct Tree {
  zb::testing::TempDir made;
  const fs::path root{made.path()};
  void dir(const std::string& p) { fs::create_directories(root / p); }
  void file(const std::string& p, const std::string& text) {
    fs::create_directories((root / p).parent_path());
    std::ofstream(root / p) << text;
  }
};

TEST(AssetDir, BesideAnInstalledExecutableElseTheCheckoutOfItsBuildTreeElseNone) {
  Tree t;
  t.dir("prefix/share/zurbike/assets/scenes");
  t.dir("prefix/bin");
  t.dir("checkout/assets/scenes");
  // The entry stands behind a comment line, so it has to be searched for and not just read from
  // the first line.
  t.file("checkout/build/CMakeCache.txt", "# cache\nzurbike_SOURCE_DIR:STATIC=" + (t.root / "checkout").string() + "\n");
  t.dir("loose");
  t.file("stale/CMakeCache.txt", "zurbike_SOURCE_DIR:STATIC=" + (t.root / "gone").string() + "\n");
  struct Case {
    const char* exe;
    std::string want;
  };
  // An empty result means no directory was found. The stale tree shows that a recorded checkout
  // counts only if it still exists.
  const Case cases[] = {
      {"prefix/bin/zurbike", fs::weakly_canonical(t.root / "prefix/share/zurbike/assets").string()},
      {"checkout/build/zurbike", (t.root / "checkout/assets").string()},
      {"loose/zurbike", ""},
      {"stale/zurbike", ""},  // a build tree whose checkout went away
  };
  for (const Case& c : cases) EXPECT_EQ(zb::findAssetDir((t.root / c.exe).string()), c.want) << c.exe;
}

TEST(AssetDir, ThisTestBinaryFindsTheCheckoutItWasBuiltFrom) {
  // The two paths may be spelled differently for the same place, so both are brought to canonical
  // form first.
  EXPECT_EQ(fs::weakly_canonical(zb::gameAssetDir()), fs::weakly_canonical(ZURBIKE_ASSET_DIR));
}

}  // namespace
