/*
 * Turns the command line into launch options, or into an exit code and a message when parsing ends
 * early. CLI11 fills some options directly and others through local variables. Combinations of
 * options are checked next, and only when they pass is the run mode chosen, the locals copied over
 * and the screenshot defaults filled in.
 */
#include "platform/app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <sstream>

namespace tolm {

bool ParseSize(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  // The last %c catches trailing text: "640x960" fills three fields and passes, "640x960px" fills
  // four and "640" only one, so both are refused.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X'))
    return false;
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
  // Written only after every check, so a refused text leaves the caller's values as they were.
  width = w;
  height = h;
  return true;
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine out;
  LaunchOptions& o = out.options;
  CLI::App app{"THE TOLM KING (하르벤 키우기): a diving idle clicker.", "tolmking"};
  app.set_version_flag("--version", "THE TOLM KING 1.01");
  std::string data_dir, assets_dir, font, font_bold, screenshot, size;
  uint64_t seed = 0;
  bool headless = false;
  app.add_option(
      "--data-dir", data_dir,
      "Folder of the saved game (default: SDL's preference path; headless: a temporary one)");
  app.add_option("--assets", assets_dir,
                 "Folder with art/, sounds/ and config/ (default: the game's)");
  app.add_option("--lang", o.language, "Language instead of the device's, e.g. Korean or English");
  app.add_option("--scene", o.scene, "Start in this scene instead of the first (e.g. LifeScene)");
  // The option's handle is kept so that a seed that was given can be told from one that was not.
  auto* seed_opt = app.add_option("--seed", seed, "Seed of the random numbers");
  app.add_flag("--headless", headless, "Run without a window, with a fixed frame time");
  app.add_option("--screenshot", screenshot,
                 "Render offscreen and write the last frame to this PNG");
  app.add_flag("--window", o.screenshotFromWindow,
               "With --screenshot: take the picture from a real window");
  app.add_option("--frames", o.frames, "Frames to run (screenshot: before the picture; default 1)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--autoplay", o.autoplay,
                 "With --headless: the automatic player plays this many seconds, one line a minute")
      ->check(CLI::PositiveNumber);
  app.add_option("--size", size,
                 "Picture or window size in pixels, WxH (screenshot default 640x960)");
  app.add_option("--font", font, "Font file for labels instead of NanumGothic");
  app.add_option("--font-bold", font_bold, "Bold font file for labels");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    std::ostringstream msg;
    // --help and --version also arrive here as exceptions; exit() writes their text to the stream
    // and returns 0, while real errors give another code.
    out.exitCode = app.exit(e, msg, msg);
    out.message = msg.str();
    return out;
  }
  if (!size.empty() && !ParseSize(size, o.width, o.height)) {
    out.exitCode = 2;
    out.message = "--size: expected WIDTHxHEIGHT such as 640x960, got " + size + "\n";
    return out;
  }
  if (headless && !screenshot.empty()) {
    out.exitCode = 2;
    out.message = "--headless draws nothing; --screenshot already runs without a window\n";
    return out;
  }
  if (o.autoplay > 0 && !headless) {
    out.exitCode = 2;
    out.message = "--autoplay only goes with --headless\n";
    return out;
  }
  if (o.screenshotFromWindow && screenshot.empty()) {
    out.exitCode = 2;
    out.message = "--window only goes with --screenshot\n";
    return out;
  }
  // Screenshot together with headless was refused above, so the order of these tests hides no
  // conflict.
  o.mode = !screenshot.empty() ? RunMode::Screenshot
           : headless          ? RunMode::Headless
                               : RunMode::Window;
  o.dataDir = data_dir;
  o.assetsDir = assets_dir;
  o.font = font;
  o.fontBold = font_bold;
  o.screenshot = screenshot;
  // A given --seed 0 counts as a choice; without the option the default seed stays.
  if (*seed_opt) o.seed = seed;
  if (o.mode == RunMode::Screenshot) {
    // The parser refuses negative counts, so one found here means that --frames was not given.
    if (o.frames < 0) o.frames = 1;
    if (o.frames == 0) o.frames = 1;  // a picture needs a drawn frame
    // Offscreen pictures have the design size; a window keeps its fitted size.
    if (o.width == 0 && !o.screenshotFromWindow) o.width = 640, o.height = 960;
  }
  return out;
}

}  // namespace tolm
