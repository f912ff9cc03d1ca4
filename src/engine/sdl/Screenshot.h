// The current frame of a scene as a PNG file, rendered in memory with SDL's software renderer, so
// it works with no display and no video driver at all.
#pragma once

#include <string>

namespace zb {
class Scene;
}

namespace zb::sdl {

// False (and *error) when the file cannot be written. The picture is the 720x1280 canvas, or the
// canvas fitted into a window of another size, as the window face draws it there.
bool WriteScreenshot(const zb::Scene& scene, const std::string& pngPath, std::string* error,
                     int width = 720, int height = 1280);

}  // namespace zb::sdl
