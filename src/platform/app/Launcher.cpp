/*
 * Turns the command line into one finished run and its exit code. RunGame resolves the art and
 * asset folders, then passes a copy of the options to a headless or a desktop run. Both build
 * their platform first, write the data folder, language and seed really in use back into that
 * copy, and only then let the game register its scenes, because registration is handed those
 * options. The first scene is loaded after that, and frames follow until a quit or a frame limit.
 */
#include "platform/app/Launcher.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <system_error>

#include "platform/app/AssetPaths.h"
#include "platform/app/DesktopApp.h"
#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Fonts.h"
#include "platform/render/Gpu.h"
#include "platform/store/PrefStore.h"

#ifdef __EMSCRIPTEN__
#include <cstdlib>

#include "platform/app/WebMain.h"
#endif

namespace tolm {

namespace {

// The clock's raw tick count, so runs started at different moments normally get different seeds.
uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

int RunHeadless(LaunchOptions options, const SceneRegistration& register_scenes,
                const HeadlessDriver& autoplay) {
  HeadlessOptions h;
  // A fixed default rather than the clock, so that scripted runs start from the same seed each
  // time.
  h.seed = options.seed.value_or(1);
  h.language = options.language.empty() ? "English" : options.language;
  h.data_dir = options.dataDir;  // empty: a temporary folder
  h.art_dir = options.artDir;
  h.audio = AudioOutput::Silent;  // scripted play: every play is recorded, nothing is mixed
  HeadlessPlatform platform(h);
  options.dataDir = platform.dataDir();
  options.language = h.language;
  options.seed = h.seed;
  std::string first = register_scenes(platform.scene(), options);
  if (first.empty()) return 1;
  platform.scene().LoadScene(first);
  if (options.autoplay > 0) {
    // Calling an empty std::function would throw, so a missing player ends the run with its own
    // exit code, 2.
    if (!autoplay) {
      LogError("this program has no automatic player");
      return 2;
    }
    return autoplay(platform, options);
  }
  int frames = 0;
  // A limit of 3 runs the frames counted 0, 1 and 2; a limit of 0 or less leaves a quit as the
  // only end. The quit is looked at before each frame, so one requested while the first scene
  // loads runs no frame at all.
  while ((options.frames <= 0 || frames < options.frames) && !platform.app().quitRequested()) {
    platform.Frames(1);
    ++frames;
  }
  platform.scene().NotifyQuit();
  LogInfo("headless run ended after {} frames ({:.1f} s of game time)", frames,
          frames * platform.frameTime());
  return 0;
}

int RunDesktop(LaunchOptions options, const SceneRegistration& register_scenes,
               std::chrono::steady_clock::time_point started) {
#ifdef __EMSCRIPTEN__
  // A browser has no fontconfig: the font comes in the data package.
  if (options.font.empty()) options.font = options.assetsDir / "fonts" / "NanumGothic.ttf";
  if (options.fontBold.empty())
    options.fontBold = options.assetsDir / "fonts" / "NanumGothicBold.ttf";
#endif
  FontLookup fonts = FindFonts(options.font, options.fontBold);
  if (!fonts.error.empty()) {
    LogError("{}", fonts.error);
    return 1;
  }
  bool screenshot = options.mode == RunMode::Screenshot;
  DesktopConfig config;
  config.offscreen = screenshot && !options.screenshotFromWindow;
  config.width = options.width;
  config.height = options.height;
  // A screenshot shows the same frame on every machine: fixed steps, seed 1 unless asked.
  config.fixedFrameTime = screenshot ? 1.0f / 60.0f : 0;
  config.language = options.language;
  config.artDir = options.artDir;
  config.soundsDir = options.assetsDir / "sounds";
  config.sound = !screenshot;
  config.fonts = fonts.files;
  config.seed = options.seed.value_or(screenshot ? 1 : ClockSeed());
  config.started = started;
  std::unique_ptr<DesktopApp> app = DesktopApp::Create(config);
  if (!app) return 1;
  options.dataDir = PrefStore::DataFolder(options.dataDir.string());
  options.language = app->SystemLanguage();
  options.seed = config.seed;
  LogInfo("language {}, seed {}, saves in {}", options.language, config.seed,
          options.dataDir.string());
  std::string first = register_scenes(app->scene(), options);
  if (first.empty()) return 1;
  app->scene().LoadScene(first);
#ifdef __EMSCRIPTEN__
  if (!screenshot) RunInBrowser(std::move(app));  // one Tick per browser frame; never returns
#endif
  if (!screenshot) {
    int frames = 0;
    while (app->Tick()) {
      // Quit does not leave the loop itself: Tick is called again and ends it by returning false.
      // Without a limit the counter is never advanced.
      if (options.frames > 0 && ++frames >= options.frames) app->Quit();
    }
    return 0;
  }
  Image image;
  // Only the last frame is read back: with 3 frames, i = 0 and 1 pass null and i = 2 passes the
  // image. If the game quits earlier, the image stays empty and the check below returns 1 without
  // writing a file.
  for (int i = 0; i < options.frames; ++i)
    if (!app->Tick(i + 1 == options.frames ? &image : nullptr)) break;
  if (image.rgba.empty() || !SavePng(image, options.screenshot)) return 1;
  LogInfo("wrote {} ({} x {}, frame {})", options.screenshot.string(), image.width, image.height,
          options.frames);
  app->Quit();
  app->Tick();
  return 0;
}

}  // namespace

int RunGame(int argc, char** argv, const SceneRegistration& register_scenes,
            const HeadlessDriver& autoplay) {
  auto started = std::chrono::steady_clock::now();
#ifdef __EMSCRIPTEN__
  // The data package puts the assets at /assets, where the source tree keeps them: the parts
  // that read the source tree's assets find them there.
  setenv("TOLM_SOURCE_DIR", "/", 0);
#endif
  CommandLine cl = ParseCommandLine(argc, argv);
  // Help that was asked for (code 0) goes to stdout, where it can be piped; complaints about bad
  // input go to stderr.
  if (cl.exitCode) {
    std::fputs(cl.message.c_str(), *cl.exitCode == 0 ? stdout : stderr);
    return *cl.exitCode;
  }
  LaunchOptions options = cl.options;
  // This must come before the next line: an empty assetsDir is the sign that no folder was given,
  // and filling in the default would hide it.
  options.artDir = options.assetsDir.empty() ? DefaultArtDir() : options.assetsDir / "art";
  if (options.assetsDir.empty()) options.assetsDir = DefaultAssetsDir();
  int code = options.mode == RunMode::Headless ? RunHeadless(options, register_scenes, autoplay)
                                               : RunDesktop(options, register_scenes, started);
  // The app and the headless platform are locals of the two run functions, so they are already
  // destroyed when SDL shuts down here.
  SDL_Quit();
  return code;
}

}  // namespace tolm
