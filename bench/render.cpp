// Drawing cost on the offscreen GLES2 renderer (Mesa llvmpipe here): a busy frame, rasterizing
// the whole art folder, and start to the first drawn frame. The art is the game's own
// (assets/art, or $TOLM_ART_DIR).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/AssetPaths.h"
#include "platform/app/DesktopApp.h"
#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Scene.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Fonts.h"
#include "platform/render/Gpu.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Text.h"

namespace tolm {
namespace {

// Sprites of in-game size (the longest side at most 320 units): fish, harpoons, pickups, icons.
std::vector<std::string> EverydaySprites(const ArtLibrary& art) {
  std::vector<std::string> out;
  for (const std::string& name : art.Names())
    if (auto size = art.NaturalSize(name); size && std::max(size->x, size->y) <= 320)
      out.push_back(name);
  return out;
}

// Waits for the GPU: reading one pixel back finishes every queued draw.
void Finish(SDL_Renderer* r) {
  SDL_Rect one{0, 0, 1, 1};
  uint32_t pixel;
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

// A scene like the busiest moment of play: `sprites` rotated, tinted sprites over the screen and
// `labels` labels, four of which change their text every frame like the counters.
struct BusyScene {
  BusyScene(HeadlessPlatform& p, const std::vector<std::string>& names, int sprites, int labels) {
    Scene& s = p.scene();
    GameObject& cam = s.CreateObject("camera");
    cam.AddComponent<Camera>();
    s.Commit(cam);
    Random& rng = s.random();
    for (int i = 0; i < sprites; ++i) {
      GameObject& o = s.CreateObject("sprite");
      o.transform().localPosition = {rng.Float(0.0f, 640.0f), rng.Float(0.0f, 960.0f),
                                     rng.Float(-5.0f, 5.0f)};
      o.transform().localEulerAngles = {0, (i % 2) ? 180.0f : 0.0f, rng.Float(0.0f, 360.0f)};
      auto& sprite = o.AddComponent<Sprite>(names[static_cast<size_t>(i) % names.size()]);
      sprite.color = {
          static_cast<uint8_t>(rng.Int(128, 255)), static_cast<uint8_t>(rng.Int(128, 255)),
          static_cast<uint8_t>(rng.Int(128, 255)), static_cast<uint8_t>(rng.Int(160, 255))};
      s.Commit(o);
      moving.push_back(&o);
    }
    for (int i = 0; i < labels; ++i) {
      GameObject& o = s.CreateObject("label");
      o.SetLayer(Layer::UI);
      o.transform().localPosition = {80.0f + 160.0f * (i % 4), 60.0f + 22.0f * i, 0};
      auto& t = o.AddComponent<Text>(
          i % 2 ? "<color=#F2FF00>1234만</color> 5678원" : "Harpoon power x2", 22);
      t.outline = i % 3 == 0;
      s.Commit(o);
      if (i < 4) counters.push_back(&t);
    }
    p.Frames(1);
  }
  void Step(int frame) {
    for (size_t i = 0; i < moving.size(); ++i)
      moving[i]->transform().localEulerAngles.z += 1.0f + i % 3;
    for (size_t i = 0; i < counters.size(); ++i)
      counters[i]->text =
          "<color=#F2FF00>" + std::to_string(1000000 + frame * 37 + i) + "</color>원";
  }
  std::vector<GameObject*> moving;
  std::vector<Text*> counters;
};

void BM_BusyFrame(benchmark::State& state) {
  auto gpu = OffscreenRenderer::Create(640, 960);
  if (!gpu) return state.SkipWithError("no offscreen renderer");
  HeadlessPlatform p;
  std::vector<std::string> names = EverydaySprites(p.art());
  if (names.empty())
    return state.SkipWithError(("no art under " + p.art().root().string()).c_str());
  FontLookup fonts = FindFonts();
  Renderer renderer(gpu->sdl(), p.art(), fonts.error.empty() ? &fonts.files : nullptr);
  BusyScene scene(p, names, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (int i = 0; i < 3; ++i) renderer.Render(p.scene(), 640, 960);  // rasterized and cached
  Finish(gpu->sdl());
  int frame = 0;
  for (auto _ : state) {
    scene.Step(++frame);
    renderer.Render(p.scene(), 640, 960);
    SDL_RenderPresent(gpu->sdl());
    Finish(gpu->sdl());
  }
  state.counters["sprites"] = renderer.stats().sprites;
  state.counters["labels"] = renderer.stats().labels;
  state.counters["batches"] = renderer.stats().batches;
  state.SetLabel(gpu->description());
}
BENCHMARK(BM_BusyFrame)->Args({300, 40})->Args({300, 0})->Args({0, 40})->Unit(benchmark::kMillisecond)->UseRealTime();

// Every sprite of the art folder rasterized and packed at pixel scale 1 (a 640 x 960 window).
void BM_RasterizeArtFolder(benchmark::State& state) {
  auto gpu = OffscreenRenderer::Create(640, 960);
  if (!gpu) return state.SkipWithError("no offscreen renderer");
  ArtLibrary art(DefaultArtDir());
  std::vector<std::string> names = art.Names();
  if (names.empty()) return state.SkipWithError(("no art under " + art.root().string()).c_str());
  SpriteAtlas atlas(gpu->sdl(), art);
  atlas.SetPixelScale(static_cast<float>(state.range(0)));
  for (auto _ : state) {
    atlas.Clear();
    for (const std::string& name : names) benchmark::DoNotOptimize(atlas.Find(name));
    Finish(gpu->sdl());
  }
  state.counters["sprites"] = static_cast<double>(names.size());
  state.counters["pages"] = atlas.stats().pages;
  state.counters["own_textures"] = atlas.stats().own;
}
BENCHMARK(BM_RasterizeArtFolder)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// From nothing to the first frame drawn and read back, as `tolmking --screenshot` does it: SDL and
// EGL start, the fonts are found, a title-screen-like scene (sky, sea, boat, diver, fish, HUD
// labels) is built, rasterized and drawn.
void BM_StartToFirstFrame(benchmark::State& state) {
  std::vector<std::string> scene_sprites = {"sky",      "sea",   "sun",    "cloud_1",  "wave",
                                            "sheep_4",  "rope",  "char_1", "char_gun", "sfish_12",
                                            "bfish_43", "panel", "coin",   "gem",      "bar_bg"};
  ArtLibrary probe(DefaultArtDir());
  if (probe.Names().empty())
    return state.SkipWithError(("no art under " + probe.root().string()).c_str());
  for (auto _ : state) {
    FontLookup fonts = FindFonts();
    DesktopConfig config;
    config.offscreen = true;
    config.width = 640;
    config.height = 960;
    config.fixedFrameTime = 1.0f / 60.0f;
    config.artDir = DefaultArtDir();
    config.sound = false;
    config.fonts = fonts.files;
    auto app = DesktopApp::Create(config);
    if (!app) return state.SkipWithError("no offscreen application");
    Scene& s = app->scene();
    for (size_t i = 0; i < scene_sprites.size(); ++i) {
      GameObject& o = s.CreateObject(scene_sprites[i]);
      o.transform().localPosition = {320, 960.0f - 60.0f * i, 10.0f - i};
      if (probe.Has(scene_sprites[i])) o.AddComponent<Sprite>(scene_sprites[i]);
      s.Commit(o);
    }
    for (const char* text :
         {"하르벤 키우기", "THE TOLM KING", "1234만 5678원", "250", "O2 50%", "Tap to start"}) {
      GameObject& o = s.CreateObject("label");
      o.AddComponent<Text>(text, 30).outline = true;
      s.Commit(o);
    }
    Image first;
    app->Tick(&first);
    benchmark::DoNotOptimize(first.rgba.data());
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace tolm
