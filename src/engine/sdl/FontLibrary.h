// The game's one typeface, found through fontconfig so Korean, Japanese and Latin text all have
// glyphs, opened with SDL2_ttf once per pixel size it is drawn at.
#pragma once

#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace zb::sdl {

class FontLibrary {
 public:
  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // False (and error() says why) when no installed font covers Hangul, Kana and Latin.
  bool ok() const { return !path_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

  // The font at `pixels` (clamped to a sane range); nullptr when it cannot be opened.
  TTF_Font* font(int pixels);

  // The file and face index of the best installed font with these glyphs; empty when none.
  static bool findCjkFont(std::string& path, int& faceIndex, std::string* error = nullptr);

 private:
  std::string path_;
  int faceIndex_ = 0;
  std::string error_;
  bool ttfStarted_ = false;
  std::map<int, TTF_Font*> bySize_;
};

}  // namespace zb::sdl
