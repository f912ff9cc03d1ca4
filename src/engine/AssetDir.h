// Where the game's assets are: beside the executable for an installed game
// (<prefix>/bin/zurbike reads <prefix>/share/zurbike/assets), else, for a binary that sits in
// its build tree (a CMakeCache.txt beside it), in the checkout it was built from. Nothing else
// is searched, so a copied binary never picks up some other tree's assets.
#pragma once

#include <string>

namespace zb {

// The folder found for this process, looked up once; "" when there is none.
const std::string& gameAssetDir();
// The same search for an executable at `exePath` (for tests).
std::string findAssetDir(const std::string& exePath);

}  // namespace zb
