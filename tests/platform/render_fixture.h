#pragma once
// Shared by the render tests: a folder of small SVG pictures with exact colours, a log capture,
// and one offscreen renderer for a whole test program (starting GL takes a while).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/DesktopApp.h"
#include "platform/core/Log.h"
#include "platform/render/Gpu.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolm::testing {

// Error lines that mention `what`.
inline int ErrorsMentioning(const test::LogCapture& log, std::string_view what) {
  int n = 0;
  for (auto& e : log.errors) n += e.find(what) != std::string::npos;
  return n;
}

// A temporary folder of files written by the test.
struct TempDir : test::TempFolder {
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << text;
  }
  const std::filesystem::path root{path()};
};

inline std::string Svg(int w, int h, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
         "\">" + body + "</svg>";
}

inline std::string Rect(int x, int y, int w, int h, const std::string& fill) {
  return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
         std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill + "\"/>";
}

// Pictures whose every pixel is known.
inline void WriteTestArt(const TempDir& dir) {
  dir.Write("solid/white.svg", Svg(100, 100, Rect(0, 0, 100, 100, "#ffffff")));
  dir.Write("solid/red.svg", Svg(100, 100, Rect(0, 0, 100, 100, "#ff0000")));
  dir.Write("solid/green.svg", Svg(100, 100, Rect(0, 0, 100, 100, "#00ff00")));
  dir.Write("solid/blue.svg", Svg(100, 100, Rect(0, 0, 100, 100, "#0000ff")));
  // Left half red, right half blue: shows mirroring and tiling.
  dir.Write("pattern/halves.svg",
            Svg(100, 100, Rect(0, 0, 50, 100, "#ff0000") + Rect(50, 0, 50, 100, "#0000ff")));
  dir.Write("pattern/tile.svg",
            Svg(50, 50, Rect(0, 0, 25, 50, "#ff0000") + Rect(25, 0, 25, 50, "#0000ff")));
  // A red frame 20 wide around a white middle: a 9-slice panel.
  dir.Write("ui/frame.svg",
            Svg(100, 100, Rect(0, 0, 100, 100, "#ff0000") + Rect(20, 20, 60, 60, "#ffffff")));
  // As wide as the largest whale: it gets a texture of its own.
  dir.Write("fish/whale.svg", Svg(1600, 700, Rect(0, 0, 1600, 700, "#00ff00")));
  dir.Write("broken/broken.svg", "this is not a picture");
}

// One offscreen GLES2 renderer for the whole test program. It lives until the process ends on
// purpose: taking GL down unloads Mesa's driver, and LeakSanitizer can then no longer tell the
// driver's own start-up allocations (tests/lsan.supp) from ours.
inline OffscreenRenderer* SharedOffscreen() {
  static OffscreenRenderer* gpu = OffscreenRenderer::Create(640, 960).release();
  return gpu;
}

// An offscreen, silent 640 x 960 application at a fixed 60 frames a second, drawing `art`.
inline DesktopConfig OffscreenAppConfig(const TempDir& art) {
  DesktopConfig config;
  config.offscreen = true;
  config.width = 640;
  config.height = 960;
  config.fixedFrameTime = 1.0f / 60.0f;
  config.artDir = art.root;
  config.sound = false;
  return config;
}

inline std::string Describe(Color c) {
  return "rgba(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
         "," + std::to_string(c.a) + ")";
}

// The pixel at (x, y) from the top-left is `expected` within a small tolerance (edges are
// antialiased, the GPU rounds).
inline ::testing::AssertionResult PixelIs(const Image& image, int x, int y, Color expected,
                                          int tolerance = 10) {
  Color c = image.At(x, y);
  if (std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
      std::abs(c.b - expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Describe(c)
                                       << ", expected " << Describe(expected);
}

}  // namespace tolm::testing
