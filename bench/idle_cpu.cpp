// Processor time the game takes per second of a real window (run under a display; Xvfb here:
// xvfb-run -a -s "-screen 0 1280x1024x24" build/<you>/bench/bench_idle_cpu): still at the
// surface, with a screen open, with the window hidden, and in a busy dive with taps, each with
// frames drawn only when they change and, for comparison, with every frame drawn. Counters:
// cpu_ms_per_s (user + system time of the game's process, its GL threads included), drawn_per_s
// and ticks_per_s. The display server's own time is not counted.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/AssetPaths.h"
#include "platform/app/DesktopApp.h"
#include "platform/app/LaunchOptions.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Fonts.h"
#include "scenes/GameSession.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "world/BGManager.h"

namespace tolm {
namespace {

namespace fs = std::filesystem;

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

enum class Situation { Surface, ScreenOpen, Hidden, BusyDive };

class WindowGame {
 public:
  explicit WindowGame(bool always_draw) {
    folder_ = fs::temp_directory_path() / ("idle_cpu_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    DesktopConfig config;
    config.width = 640;
    config.height = 960;
    config.language = "English";
    config.artDir = DefaultArtDir();
    config.sound = false;
    config.fonts = FindFonts().files;
    config.alwaysDraw = always_draw;
    app_ = DesktopApp::Create(config);
    if (!app_) return;
    GameVar = GameVarRecord{};
    LaunchOptions options;
    options.dataDir = folder_;
    options.assetsDir = DefaultAssetsDir();
    options.language = "English";
    options.scene = "LifeScene";
    std::string first = RegisterTheGame(app_->scene(), options);
    if (first.empty()) {
      app_.reset();
      return;
    }
    app_->scene().LoadScene(first);
  }
  ~WindowGame() {
    if (app_) {
      app_->Quit();
      app_->Tick();
      app_.reset();
    }
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  bool ok() const { return app_ != nullptr; }
  DesktopApp& app() { return *app_; }
  Scene& scene() { return app_->scene(); }

  // Real seconds of the window's own loop; with `tap`, a tap on open water every tenth of a second.
  void Run(double seconds, bool tap) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    auto next_tap = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < end) {
      Vec2 screen = scene().input().screenSize();
      Vec2 water{screen.x * 0.75f, screen.y * 0.45f};
      bool down = tap && std::chrono::steady_clock::now() >= next_tap;
      if (down) {
        scene().input().PointerDown(water);
        next_tap += std::chrono::milliseconds(100);
      }
      app_->Tick();
      if (down) scene().input().PointerUp(water);
    }
  }

  void Prepare(Situation situation) {
    Run(1.5, false);
    auto* ui = scene().FindComponentWithTag<UIManager>("ui_manager");
    auto* bg = scene().FindComponentWithTag<BGManager>("bg_manager");
    switch (situation) {
      case Situation::Surface:
        break;
      case Situation::ScreenOpen:
        if (ui) ui->hadan_button("upgrade");
        break;
      case Situation::Hidden:
        app_->SetWindowShown(false);
        break;
      case Situation::BusyDive:
        GameVar.deep_level = 5;
        GameVar.bosuk = 100;
        if (bg) bg->SetSelectDeepPos(5);
        for (int i = 0; i < 600 && bg && bg->phase() != BGManager::Phase::AtStep; ++i) app_->Tick();
        break;
    }
    Run(1, situation == Situation::BusyDive);
  }

 private:
  fs::path folder_;
  std::unique_ptr<DesktopApp> app_;
};

void BM_WindowCpu(benchmark::State& state) {
  auto situation = static_cast<Situation>(state.range(0));
  bool always_draw = state.range(1) != 0;
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display: run under xvfb-run");
    return;
  }
  WindowGame game(always_draw);
  if (!game.ok()) {
    state.SkipWithError("the window or the game did not start");
    return;
  }
  game.Prepare(situation);
  constexpr double kSeconds = 5;
  for (auto _ : state) {
    uint64_t drawn = game.app().framesDrawn(), ticks = game.app().framesTicked();
    double cpu = CpuSeconds();
    auto start = std::chrono::steady_clock::now();
    game.Run(kSeconds, situation == Situation::BusyDive);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["cpu_ms_per_s"] = (CpuSeconds() - cpu) * 1000 / wall;
    state.counters["drawn_per_s"] = static_cast<double>(game.app().framesDrawn() - drawn) / wall;
    state.counters["ticks_per_s"] = static_cast<double>(game.app().framesTicked() - ticks) / wall;
  }
}

void Situations(benchmark::internal::Benchmark* b) {
  b->ArgNames({"situation", "always_draw"});
  for (int s : {0, 1, 2, 3})
    for (int always : {0, 1}) b->Args({s, always});
  b->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
}
// situation: 0 still at the surface, 1 a screen open, 2 window hidden, 3 busy dive with taps
BENCHMARK(BM_WindowCpu)->Apply(Situations);

}  // namespace
}  // namespace tolm
