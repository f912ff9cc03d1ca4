/*
 * Chooses one installed font file through fontconfig and opens it on demand at each pixel size.
 * The constructor finds the file first and starts SDL_ttf second; if either fails the path is left
 * empty, which is the state ok() tests and font() answers with null. Opened fonts belong to the
 * library and stay open until it is destroyed.
 */
#include "engine/sdl/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>

namespace zb::sdl {

namespace {

// One letter of each script the game writes in: Hangul, Hiragana, Katakana, a CJK ideograph, Latin.
constexpr FcChar32 kMustCover[] = {0xAC00, 0xD55C, 0x3042, 0x30A2, 0x65E5, 'A', 'z', '0'};
constexpr const char* kPreferred[] = {"WenQuanYi Micro Hei", "Noto Sans CJK KR", "Noto Sans CJK JP",
                                      "Noto Sans CJK SC", "Source Han Sans", "Droid Sans Fallback"};

// Checks the font's real character set, because fontconfig returns the closest match even when
// glyphs or the family are missing. A preferred name that is not installed can therefore still
// yield another font that passes.
bool covers(FcPattern* font) {
  FcCharSet* set = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &set) != FcResultMatch || !set) return false;
  return std::all_of(std::begin(kMustCover), std::end(kMustCover),
                     [set](FcChar32 c) { return FcCharSetHasChar(set, c) == FcTrue; });
}

// The best match for a pattern asking for the family (or any family) and every needed glyph.
bool match(const char* family, std::string& path, int& index) {
  FcPattern* want = FcPatternCreate();
  if (family) FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcCharSet* need = FcCharSetCreate();
  for (FcChar32 c : kMustCover) FcCharSetAddChar(need, c);
  FcPatternAddCharSet(want, FC_CHARSET, need);
  FcPatternAddString(want, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
  FcConfigSubstitute(nullptr, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result = FcResultNoMatch;
  FcPattern* got = FcFontMatch(nullptr, want, &result);
  bool found = false;
  if (got && covers(got)) {
    FcChar8* file = nullptr;
    int face = 0;
    if (FcPatternGetString(got, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(got, FC_INDEX, 0, &face);
      // The string belongs to the matched pattern, so it is copied before the pattern is destroyed
      // below.
      path = reinterpret_cast<const char*>(file);
      index = face;
      found = true;
    }
  }
  if (got) FcPatternDestroy(got);
  FcCharSetDestroy(need);
  FcPatternDestroy(want);
  return found;
}

}  // namespace

bool FontLibrary::findCjkFont(std::string& path, int& faceIndex, std::string* error) {
  // Runs once per process; a failed start is remembered and not tried again.
  static const bool started = [] {
    if (!FcInit()) return false;
    std::atexit(FcFini);  // fontconfig keeps caches no one else frees
    return true;
  }();
  if (!started) {
    if (error) *error = "fontconfig did not start";
    return false;
  }
  for (const char* family : kPreferred)
    if (match(family, path, faceIndex)) return true;
  if (match(nullptr, path, faceIndex)) return true;
  if (error) *error = "no installed font has Korean, Japanese and Latin letters (install fonts-wqy-microhei)";
  return false;
}

FontLibrary::FontLibrary() {
  if (!findCjkFont(path_, faceIndex_, &error_)) return;
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf did not start: ") + TTF_GetError();
    // The font was found, but clearing its path is what makes ok() false.
    path_.clear();
    return;
  }
  ttfStarted_ = true;
}

FontLibrary::~FontLibrary() {
  // Fonts have to be closed before SDL_ttf shuts down.
  for (auto& [size, f] : bySize_)
    if (f) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontLibrary::font(int pixels) {
  if (!ok()) return nullptr;
  pixels = std::clamp(pixels, 4, 512);
  // Clamping comes before the lookup, so 600 and 512 share one entry. A failed open stays in the
  // map as null and is not retried.
  auto [it, fresh] = bySize_.try_emplace(pixels, nullptr);
  if (fresh) {
    it->second = TTF_OpenFontIndex(path_.c_str(), pixels, faceIndex_);
    if (it->second) TTF_SetFontHinting(it->second, TTF_HINTING_LIGHT);
  }
  return it->second;
}

}  // namespace zb::sdl
