// The renderer's own blending into the canvas's pixels: used on 32-bit canvases with their
// colours where ARGB has them (a window's surface is often one without alpha), while on any other
// layout SDL draws everything, so a see-through wash and a turned picture come out right on each.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "TestArt.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Renderer.h"

namespace zb {
namespace {

TEST(RendererCanvas, AWashAndATurnComeOutRightOnEveryLayout) {
  // One flat colour over the whole canvas, and a square on a clear margin.
  zbtest::TestArt art;
  art.add("wash", 400, 700, R"(<rect width="400" height="700" fill="#ffffff"/>)");
  art.addSquare();
  Scene scene;
  scene.setAssetDir(art.dir());
  auto* camera = scene.createObject("Camera")->AddComponent<Camera>();
  camera->clearColor = {0, 0, 1, 1};
  camera->zoom = 2;
  auto* wash = scene.createObject("Wash")->AddComponent<Image>();
  wash->collection = "test";
  wash->sprite = "wash";
  wash->color = {1, 1, 1, 0.5f};
  auto* square = scene.createObject("Square")->AddComponent<Image>();
  square->collection = "test";
  square->sprite = "square";
  square->order = 1;
  square->gameObject().transform().localRotation = 30;
  scene.step(1.0f / 60);
  DrawList list;
  scene.buildDrawList(list);

  struct Case {
    Uint32 layout;
    int tolerance;  // a 16-bit canvas keeps 5 or 6 bits a channel
  };
  const Case cases[] = {{SDL_PIXELFORMAT_ARGB8888, 2}, {SDL_PIXELFORMAT_RGB888, 2}, {SDL_PIXELFORMAT_ABGR8888, 2},
                        {SDL_PIXELFORMAT_RGB565, 8}};
  sdl::FontLibrary fonts;
  for (const Case& c : cases) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, SDL_BITSPERPIXEL(c.layout), c.layout);
    ASSERT_NE(canvas, nullptr) << SDL_GetError();
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(canvas);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    {
      sdl::Renderer renderer(target, fonts, art.file("art"));
      renderer.setCanvas(canvas);
      renderer.draw(list, sdl::Letterbox::fit(720, 1280));
      SDL_RenderFlush(target);
    }
    auto colourAt = [&](int x, int y) {
      Uint32 p = 0;
      std::memcpy(&p, static_cast<const Uint8*>(canvas->pixels) + y * canvas->pitch + x * canvas->format->BytesPerPixel,
                  canvas->format->BytesPerPixel);
      SDL_Color out{};
      SDL_GetRGB(p, canvas->format, &out.r, &out.g, &out.b);
      return out;
    };
    const std::string name = SDL_GetPixelFormatName(c.layout);
    const SDL_Color washed = colourAt(40, 40), centre = colourAt(360, 640);
    EXPECT_NEAR(washed.r, 128, c.tolerance) << name;
    EXPECT_NEAR(washed.g, 128, c.tolerance) << name;
    EXPECT_NEAR(washed.b, 255, c.tolerance) << name;
    EXPECT_NEAR(centre.r, 255, c.tolerance) << name;
    EXPECT_NEAR(centre.g, 0, c.tolerance) << name;
    EXPECT_NEAR(centre.b, 0, c.tolerance) << name;
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(canvas);
  }
}

}  // namespace
}  // namespace zb
