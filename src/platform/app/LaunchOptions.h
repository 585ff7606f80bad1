#pragma once
// How the program was asked to run: what the command line says, after defaults are applied.
// The command line itself is parsed with CLI11 in LaunchOptions.cpp only.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tolm {

enum class RunMode {
  Window,      // the game in a window
  Headless,    // no window, fixed frame time (scripted or automatic play)
  Screenshot,  // N frames offscreen (or in a window with --window), then a PNG
};

struct LaunchOptions {
  RunMode mode = RunMode::Window;
  std::filesystem::path dataDir;    // empty: SDL's preference path (a temporary one headless)
  std::filesystem::path assetsDir;  // empty: DefaultAssetsDir(); filled in before the game starts
  std::filesystem::path artDir;     // filled in: <assets>/art, or $TOLM_ART_DIR without --assets
  std::filesystem::path font, fontBold;  // empty: NanumGothic through fontconfig
  std::string language;                  // empty: the device's
  std::string scene;                     // empty: the game's first scene
  std::optional<uint64_t> seed;  // empty: 1 headless and for screenshots, else from the clock
  std::filesystem::path screenshot;
  bool screenshotFromWindow = false;
  int frames = -1;            // -1: 1 for a screenshot, else until the game quits
  double autoplay = 0;        // headless: seconds of automatic play (0: none)
  int width = 0, height = 0;  // 0: 640 x 960 offscreen, else a window fitted to the display
};

// The parsed options, or the exit code when the program should stop at once (help, bad input);
// `message` holds what to print then.
struct CommandLine {
  LaunchOptions options;
  std::optional<int> exitCode;
  std::string message;
};
CommandLine ParseCommandLine(int argc, const char* const* argv);

// "640x960" into its two numbers (1 to 16384 each).
bool ParseSize(const std::string& text, int& width, int& height);

}  // namespace tolm
