// Renders the application icon's SVG to a square PNG of one size, for the desktop's icon
// theme: iconrender IN.svg OUT.png SIZE. Built and run by the build; uses SDL2_image's own
// SVG rasteriser, the same one the game draws with.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: iconrender IN.svg OUT.png SIZE\n");
    return 2;
  }
  const int size = std::atoi(argv[3]);
  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface* icon = in && size > 0 ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
  if (in) SDL_RWclose(in);
  if (!icon || IMG_SavePNG(icon, argv[2]) != 0) {
    std::fprintf(stderr, "iconrender: %s: %s\n", argv[1], SDL_GetError());
    if (icon) SDL_FreeSurface(icon);
    return 1;
  }
  SDL_FreeSurface(icon);
  return 0;
}
