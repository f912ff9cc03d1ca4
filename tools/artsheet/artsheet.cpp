// Contact sheets of our SVG art, rasterised by SDL2_image exactly as the game loads it.
//
//   artsheet OUT.png [--cell N] [--cols N] [--bg RRGGBB|checker] ITEM...
//
// ITEM is a directory (every .svg in it, sorted, one cell each) or a stack of layers joined
// by '+': "base.svg+over.svg+wheel.svg:x:y[:scale[:deg]]". The first layer sets the stack's
// canvas; a layer with coordinates is drawn centred at (x, y) of that canvas, scaled and
// turned clockwise, the way the game places the wheels. Cells are printed to stdout in order.
//
// The art itself is written by tools/artsheet/draw/*.py. Not a CMake target yet; built by hand:
//   g++ -std=c++20 -O2 tools/artsheet/artsheet.cpp $(pkg-config --cflags --libs sdl2 SDL2_image) -o /tmp/artsheet
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Layer {
    std::string path;
    bool placed = false;
    float x = 0, y = 0, scale = 1, deg = 0;
};

using Stack = std::vector<Layer>;

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

Stack parseStack(const std::string& item) {
    Stack stack;
    for (const auto& part : split(item, '+')) {
        auto fields = split(part, ':');
        Layer layer;
        layer.path = fields[0];
        if (fields.size() >= 3) {
            layer.placed = true;
            layer.x = std::stof(fields[1]);
            layer.y = std::stof(fields[2]);
            if (fields.size() >= 4) layer.scale = std::stof(fields[3]);
            if (fields.size() >= 5) layer.deg = std::stof(fields[4]);
        }
        stack.push_back(layer);
    }
    return stack;
}

// Rasterise at the SVG's own size times `scale`; nanosvg reads width/height from the file.
SDL_Surface* loadSvg(const std::string& path, float scale) {
    SDL_Surface* native = IMG_Load(path.c_str());
    if (!native) {
        std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), IMG_GetError());
        return nullptr;
    }
    if (scale == 1.0f) return native;
    int w = std::max(1, int(native->w * scale)), h = std::max(1, int(native->h * scale));
    SDL_FreeSurface(native);
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    return rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
}

// Draws a stack straight onto the opaque sheet: blending each layer over the sheet keeps
// half-transparent art true (composing onto a transparent canvas first darkens it).
bool drawStack(SDL_Renderer* r, const Stack& stack, SDL_Rect cell) {
    SDL_Surface* base = loadSvg(stack[0].path, 1.0f);
    if (!base) return false;
    float k = std::min(float(cell.w) / base->w, float(cell.h) / base->h);
    SDL_RenderSetClipRect(r, &cell);
    float ox = cell.x + (cell.w - base->w * k) / 2, oy = cell.y + (cell.h - base->h * k) / 2;
    for (size_t i = 0; i < stack.size(); ++i) {
        const Layer& layer = stack[i];
        SDL_Surface* img = i == 0 ? base : loadSvg(layer.path, layer.scale);
        if (!img) continue;
        SDL_Texture* tex = SDL_CreateTextureFromSurface(r, img);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_FRect dst{ox, oy, img->w * k, img->h * k};
        if (layer.placed) dst = {ox + (layer.x - img->w / 2.0f) * k, oy + (layer.y - img->h / 2.0f) * k, img->w * k, img->h * k};
        SDL_RenderCopyExF(r, tex, nullptr, &dst, layer.deg, nullptr, SDL_FLIP_NONE);
        SDL_DestroyTexture(tex);
        SDL_FreeSurface(img);
    }
    SDL_RenderSetClipRect(r, nullptr);
    return true;
}

std::vector<std::string> expand(const std::string& item) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(item)) return {item};
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(item))
        if (e.path().extension() == ".svg") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

void paintBackground(SDL_Surface* sheet, const std::string& bg) {
    if (bg != "checker") {
        unsigned rgb = std::strtoul(bg.c_str(), nullptr, 16);
        SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, rgb >> 16, (rgb >> 8) & 255, rgb & 255));
        return;
    }
    const int tile = 16;
    for (int y = 0; y < sheet->h; y += tile)
        for (int x = 0; x < sheet->w; x += tile) {
            bool dark = ((x / tile) + (y / tile)) % 2;
            SDL_Rect rc{x, y, tile, tile};
            SDL_FillRect(sheet, &rc, dark ? SDL_MapRGB(sheet->format, 150, 150, 160)
                                          : SDL_MapRGB(sheet->format, 200, 200, 210));
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: artsheet OUT.png [--cell N] [--cols N] [--bg RRGGBB|checker] ITEM...\n");
        return 2;
    }
    std::string out = argv[1];
    int cell = 256, cols = 6;
    std::string bg = "checker";
    std::vector<std::string> items;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--cell" && i + 1 < argc) cell = std::atoi(argv[++i]);
        else if (a == "--cols" && i + 1 < argc) cols = std::atoi(argv[++i]);
        else if (a == "--bg" && i + 1 < argc) bg = argv[++i];
        else for (auto& e : expand(a)) items.push_back(e);
    }
    if (items.empty()) return 2;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "init failed: %s\n", SDL_GetError());
        return 1;
    }
    cols = std::min<int>(cols, int(items.size()));
    int rows = int((items.size() + cols - 1) / cols);
    const int pad = 6;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * (cell + pad) + pad, rows * (cell + pad) + pad, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    paintBackground(sheet, bg);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(sheet);
    int failures = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        std::printf("%zu: %s\n", i, items[i].c_str());
        SDL_Rect cellRect{pad + int(i % cols) * (cell + pad), pad + int(i / cols) * (cell + pad), cell, cell};
        if (!drawStack(r, parseStack(items[i]), cellRect)) ++failures;
    }
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    if (IMG_SavePNG(sheet, out.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(sheet);
    IMG_Quit();
    SDL_Quit();
    return failures ? 1 : 0;
}
