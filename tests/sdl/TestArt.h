// Pictures for the renderer tests, drawn as the game's art is (SVG), in an asset folder of the
// test's own: the "test" collection of its art, gone with the folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace zbtest {

class TestArt {
 public:
  TestArt() { std::filesystem::create_directories(dir_.file("art/test")); }

  // A `width` x `height` picture of `shapes` (SVG elements) on a clear canvas.
  void add(const std::string& name, int width, int height, const std::string& shapes) const {
    write(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) +
                    R"(" height=")" + std::to_string(height) + R"(">)" + shapes + "</svg>");
  }
  // The picture's file as it is given, broken or not.
  void write(const std::string& name, const std::string& svg) const {
    std::ofstream(dir_.file("art/test/" + name + ".svg")) << svg;
  }
  // "box": 100 x 100, red to its edges.
  void addBox() const { add("box", 100, 100, R"(<rect width="100" height="100" fill="#ff0000"/>)"); }
  // "square": 100 x 100, red on a clear margin as art is drawn: the margin is what a smoothed
  // edge fades into.
  void addSquare() const {
    add("square", 100, 100, R"(<rect x="10" y="10" width="80" height="80" fill="#ff0000"/>)");
  }

  // The folder to give the scene as its asset dir, and the art folder in it.
  const std::string& dir() const { return dir_.path(); }
  std::string artDir() const { return dir_.file("art"); }
  std::string file(const std::string& name) const { return dir_.file(name); }

 private:
  zb::testing::TempDir dir_;
};

}  // namespace zbtest
