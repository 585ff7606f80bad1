// game_shots: renders named situations of the game (the title, the surface, dives to several steps,
// the time mode, crazy time, gold fever, boosts, the wide view, the boss, every screen, the backup
// screen) in both languages into a folder, and checks each HUD frame for texts that overlap each
// other, the top and bottom bars, HUD controls they do not belong to, or the diver. Not part of
// the game.
//
//   game_shots OUT_DIR [--only NAME[,NAME...]] [--lang English|Korean] [--size WxH] [--list]
//   game_shots --prepare-save DATA_DIR [--step N]
//
// Writes OUT_DIR/<situation>_<language>.png; prints each overlap found; exits with 2 if any.
// --prepare-save writes the same player (best depth step N, default 100, with a rope that reaches
// it) through the game's own save into DATA_DIR, for `tolmking --data-dir DATA_DIR` in a window.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/app/AssetPaths.h"
#include "platform/app/DesktopApp.h"
#include "platform/app/LaunchOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Fonts.h"
#include "platform/render/Gpu.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/render/TextRenderer.h"
#include "play/GoldFishTimer.h"
#include "play/TouchManager.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"
#include "scenes/HudCheck.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/BGManager.h"

namespace tolm {
namespace {

namespace fs = std::filesystem;

// One game with its own save folder, in an offscreen window.
class Session {
 public:
  // `scene_name` empty: the game starts as a player starts it, with the title.
  // `keep_folder`: the save goes there and stays; else a fresh temporary folder, removed after.
  Session(const std::string& language, int width, int height, const std::string& scene_name,
          const fs::path& keep_folder = {})
      : language_(language), keep_(!keep_folder.empty()) {
    folder_ = keep_ ? keep_folder
                    : fs::temp_directory_path() / ("game_shots_" + std::to_string(::getpid()) +
                                                   "_" + std::to_string(counter_++));
    fs::create_directories(folder_);
    DesktopConfig config;
    config.offscreen = true;
    config.width = width;
    config.height = height;
    config.fixedFrameTime = 1.0f / 60;
    config.language = language;
    config.artDir = DefaultArtDir();
    config.sound = false;
    config.fonts = FindFonts().files;
    app_ = DesktopApp::Create(config);
    if (!app_) return;
    GameVar = GameVarRecord{};  // nothing carries over from the previous situation
    LaunchOptions options;
    options.dataDir = folder_;
    options.assetsDir = DefaultAssetsDir();
    options.language = language;
    options.scene = scene_name;
    std::string first = RegisterTheGame(app_->scene(), options);
    if (first.empty()) {
      app_.reset();
      return;
    }
    // A player some way into the game: money, gems, a better harpoon, two rods on the boat.
    GameVar.nara = language;
    GameVar.coin = 123456789;
    GameVar.bosuk = 1234;
    GameVar.jaksal_power_level = 120;
    GameVar.jaksal_level = 5;
    GameVar.jaksal_mess_level = 400;
    GameVar.jaksal_up_level = 40;
    GameVar.sheep_sort = 5;
    GameVar.o2_level = 45;
    GameVar.o2_sort_level = 2;
    GameVar.GLASS = true;
    GameVar.CAP = true;
    GameVar.curr_jaksal_mess = GameVar.get_jaksal_total_mess();
    app_->scene().LoadScene(first);
    Frames(40);
  }
  ~Session() {
    if (app_) {
      app_->Quit();
      app_->Tick();
      app_.reset();
    }
    std::error_code ec;
    if (!keep_) fs::remove_all(folder_, ec);
  }
  bool ok() const { return app_ != nullptr; }
  Scene& scene() { return app_->scene(); }
  DesktopApp& app() { return *app_; }
  BGManager& bg() { return *scene().FindComponentWithTag<BGManager>("bg_manager"); }
  TouchManager& touch() { return *scene().FindComponentWithTag<TouchManager>("touch_manager"); }
  UIManager& ui() { return *scene().FindComponentWithTag<UIManager>("ui_manager"); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) app_->Tick();
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60)); }

  void DiveTo(uint64_t step) {
    if (GameVar.deep_level < step) GameVar.deep_level = step;
    bg().SetSelectDeepPos(step);
    WaitFor(BGManager::Phase::AtStep, 60);
  }
  void WaitFor(BGManager::Phase phase, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && bg().phase() != phase; ++i) Frames(1);
    if (bg().phase() != phase) std::printf("  (the dive controller did not reach the phase)\n");
  }
  // Taps open water whenever a shot can go, as a player keeps tapping.
  void Shoot(float seconds) {
    Vec2 screen = scene().input().screenSize();
    Vec2 water{screen.x * 0.75f, screen.y * 0.45f};
    for (int i = 0; i < static_cast<int>(seconds * 60); i += 2) {
      scene().input().PointerDown(water);
      Frames(1);
      scene().input().PointerUp(water);
      Frames(1);
    }
  }
  // Taps a shown object where it is, through the window's input.
  void Tap(const std::string& path) { Tap(scene().Find(path), path); }
  // A child of a shown object (screens are found by name, their buttons by path below it).
  void Tap(const std::string& root, const std::string& child) {
    GameObject* o = scene().Find(root);
    Tap(o ? o->FindChild(child) : nullptr, root + "/" + child);
  }
  void Tap(GameObject* o, const std::string& path) {
    if (!o || !o->activeInHierarchy()) {
      std::printf("  (not shown: %s)\n", path.c_str());
      return;
    }
    Camera* camera = FindCamera(scene(), o->layer());
    Vec3 p = o->transform().position();
    Vec2 at =
        camera ? camera->WorldToScreen({p.x, p.y}, scene().input().screenSize()) : Vec2{p.x, p.y};
    scene().input().PointerDown(at);
    Frames(1);
    scene().input().PointerUp(at);
    Frames(1);
  }

  // Keeps tapping the water until the boss swims into the view (it enters from the left at its own
  // slow pace), or for `seconds` at most.
  void ShootUntilBossInView(float seconds) {
    Camera* world = FindCamera(scene(), Layer::World);
    Vec2 screen = scene().input().screenSize();
    auto in_view = [&] {
      GameObject* img = nullptr;
      for (GameObject* fish : scene().FindGameObjectsWithTag(tags::kFish))
        if (fish->name().rfind("bfish_78", 0) == 0) img = fish->FindChild("img");
      auto* sprite = img ? img->GetComponent<Sprite>() : nullptr;
      if (!sprite || !world) return false;
      Box box = SpriteBox(*sprite);
      float l = world->WorldToScreen({box.l, box.b}, screen).x;
      float r = world->WorldToScreen({box.r, box.t}, screen).x;
      if (l > r) std::swap(l, r);
      // Wider than the view: as much of it as fits, with its head (it swims right, head first)
      // just inside the right edge.
      if (r - l >= screen.x) return r >= screen.x * 0.85f && r <= screen.x * 0.97f;
      return l >= 0 && r <= screen.x;
    };
    int frames = 0;
    for (; frames < static_cast<int>(seconds * 60) && !in_view(); frames += 30) Shoot(0.5f);
    if (!in_view())
      std::printf("  (the boss did not come into view in %.0f s)\n", static_cast<double>(seconds));
  }

  // Saves the next frame; returns the number of HUD layout problems found in it (with `check`).
  int Save(const fs::path& file, bool check) {
    Image image;
    app_->Tick(&image);
    SavePng(image, file);
    std::printf("%s\n", file.string().c_str());
    return check ? CheckHud() : 0;
  }

 private:
  // The overlaps of the HUD, printed; labels are measured as the window draws them.
  int CheckHud() {
    TextRenderer* renderer = app_->renderer().text();
    if (!renderer) return 0;
    std::vector<std::string> overlaps =
        HudOverlaps(scene(), [&](const Text& text) { return renderer->Measure(text, 2); });
    for (const std::string& overlap : overlaps) std::printf("  overlap: %s\n", overlap.c_str());
    return static_cast<int>(overlaps.size());
  }

  static inline int counter_ = 0;
  std::string language_;
  bool keep_ = false;
  fs::path folder_;
  std::unique_ptr<DesktopApp> app_;
};

struct Situation {
  std::string name;
  std::function<void(Session&)> play;
  std::string scene = kLifeScene;  // empty: the title first, as the game starts
};

// The screens show a player who has been down to 1100 m: revealed missions (one to claim),
// the best depth on the map, the heritage items' depth condition met.
void HalfwayPlayer(Session& s) {
  GameVar.deep_level = 55;
  GameVar.KILLSU_REWARD_LEVEL[1] = 57;
  GameVar.mission_level[1] = 1;
  GameVar.KILLSU_REWARD_LEVEL[2] = 23;
  GameVar.KILLSU_REWARD_LEVEL[3] = 4;
  s.bg().OutOfWaterButtonSet();
  s.bg().TextSet();
  s.Frames(2);
}

// Opens a screen with its HUD button, as a finger would.
Situation ScreenShot(std::string name, std::string button) {
  return {std::move(name), [button](Session& s) {
            HalfwayPlayer(s);
            s.Tap(button);
            s.Frames(20);
          }};
}

std::vector<Situation> Situations() {
  std::vector<Situation> list = {
      {"intro",
       [](Session& s) {
         s.Seconds(1);
         // The touch prompt blinks; the picture shows it.
         for (int i = 0; i < 120 && !s.scene().Find("Intro/TouchShow"); ++i) s.Frames(1);
       },
       ""},
      {"surface", [](Session&) {}},
      {"surface_later",
       [](Session& s) {
         GameVar.deep_level = 55;
         s.bg().OutOfWaterButtonSet();
         s.bg().TextSet();
         s.Frames(2);
       }},
      {"step1_shooting",
       [](Session& s) {
         GameVar.deep_level = 1;
         s.DiveTo(1);
         s.Seconds(1.5f);
         s.Shoot(2.5f);
       }},
      {"step5",
       [](Session& s) {
         s.DiveTo(5);
         s.Shoot(3);
       }},
      {"step6_time_mode",
       [](Session& s) {
         s.DiveTo(6);
         s.Shoot(3);
       }},
      {"step100",
       [](Session& s) {
         s.DiveTo(100);
         s.Shoot(3);
       }},
      {"step100_panel_closed",
       [](Session& s) {
         s.DiveTo(100);
         s.Tap("HUD/ItemShowBtn/a");
         s.Seconds(1);
       }},
      {"step100_descending",
       [](Session& s) {
         GameVar.deep_level = 100;
         s.bg().SetSelectDeepPos(100);
         s.Seconds(3);
       }},
      {"step100_going_up",
       [](Session& s) {
         s.DiveTo(100);
         s.bg().GoUpSea("button");
         s.Seconds(1);
       }},
      {"step193_long_name",
       [](Session& s) {
         s.DiveTo(193);
         s.Seconds(2);
       }},
      {"boosts_running",
       [](Session& s) {
         s.DiveTo(20);
         GameVar.bosuk = 100;
         s.Tap("HUD/item_btn/boost_panel/boost_1");
         s.Tap("HUD/item_btn/boost_panel/boost_4");
         s.Seconds(3.2f);
       }},
      {"crazy_time",
       [](Session& s) {
         s.DiveTo(20);
         for (int i = 0; i < 501; ++i) s.touch().GrowEnergy();
         s.Shoot(5);
       }},
      {"gold_fever",
       [](Session& s) {
         s.DiveTo(20);
         auto* gold = s.scene().Find("HUD/gold")->GetComponent<GoldFishTimer>();
         for (int i = 0; i < 501; ++i) gold->CreaseUP();
         s.Tap("HUD/gold");
         s.Shoot(4);
       }},
      {"step228_wide_time_mode",
       [](Session& s) {
         GameVar.time_deep_index = 38;
         s.DiveTo(228);
         s.Shoot(3);
       }},
      {"step230_wide",
       [](Session& s) {
         s.DiveTo(230);
         s.Shoot(3);
       }},
      {"boss",
       [](Session& s) {
         s.DiveTo(232);
         s.ShootUntilBossInView(40);
       }},
      ScreenShot("screen_info", "HUD/bottom/info"),
      ScreenShot("screen_upgrade", "HUD/bottom/upgrade"),
      ScreenShot("screen_tools", "HUD/bottom/dogu"),
      ScreenShot("screen_heritage", "HUD/bottom/item"),
      ScreenShot("screen_store", "HUD/bottom/store"),
      ScreenShot("screen_exchange", "HUD/top/plus"),
      ScreenShot("screen_mission", "HUD/top/mission"),
      ScreenShot("screen_map", "HUD/top/map"),
      ScreenShot("screen_rank", "HUD/top/rank"),
      ScreenShot("screen_settings", "HUD/top/settings"),
      ScreenShot("screen_free_gem", "HUD/free_gem"),
      {"screen_backup",
       [](Session& s) {
         HalfwayPlayer(s);
         s.Tap("HUD/top/settings");
         s.Frames(20);
         s.Tap("EnvPop", "panel/backup");
         s.Frames(20);
       }},
      {"screen_depth_select",
       [](Session& s) {
         HalfwayPlayer(s);
         s.Tap("HUD/depth_select_btn");
         s.Frames(20);
       }},
  };
  return list;
}

std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, ',');)
    if (!part.empty()) out.push_back(part);
  return out;
}

// The shots' player with best depth `step` and a rope that reaches it, saved at the surface.
int PrepareSave(const fs::path& folder, uint64_t step, const std::string& language) {
  fs::create_directories(folder);
  Session session(language, 640, 960, kLifeScene, folder);
  if (!session.ok()) return 1;
  GameVar.deep_level = step;
  GameVar.line_level = std::max<uint64_t>(GameVar.line_level, step);
  session.bg().OutOfWaterButtonSet();
  session.bg().TextSet();
  session.Frames(2);
  if (!GameVar.Save()) return 1;
  std::printf("saved: best step %llu (%llu m), rope %llu m, in %s\n",
              static_cast<unsigned long long>(step), static_cast<unsigned long long>(step * 20),
              static_cast<unsigned long long>(GameVar.get_line()), folder.string().c_str());
  return 0;
}

int Run(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: game_shots OUT_DIR [--only NAME[,NAME...]] [--lang English|Korean] "
                 "[--size WxH] [--list]\n"
                 "       game_shots --prepare-save DATA_DIR [--step N] [--lang English|Korean]\n");
    return 1;
  }
  if (std::string(argv[1]) == "--prepare-save" && argc >= 3) {
    uint64_t step = 100;
    std::string language = "English";
    for (int i = 3; i + 1 < argc; i += 2) {
      std::string arg = argv[i];
      if (arg == "--step")
        step = std::strtoull(argv[i + 1], nullptr, 10);
      else if (arg == "--lang")
        language = argv[i + 1];
    }
    if (step < 1 || step > 232) {
      std::fprintf(stderr, "--step: 1 to 232\n");
      return 1;
    }
    return PrepareSave(argv[2], step, language);
  }
  fs::path out = argv[1];
  std::vector<std::string> only;
  std::vector<std::string> languages = {"English", "Korean"};
  int width = 640, height = 960;
  std::vector<Situation> situations = Situations();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--list") {
      for (const Situation& s : situations) std::printf("%s\n", s.name.c_str());
      return 0;
    }
    if (i + 1 >= argc) continue;
    if (arg == "--only")
      only = Split(argv[++i]);
    else if (arg == "--lang")
      languages = {argv[++i]};
    else if (arg == "--size" && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2)
      ++i;
  }
  fs::create_directories(out);
  std::string suffix = width == 640 && height == 960
                           ? ""
                           : "_" + std::to_string(width) + "x" + std::to_string(height);
  int problems = 0;
  for (const Situation& situation : situations) {
    if (!only.empty() && std::none_of(only.begin(), only.end(), [&](const std::string& o) {
          return situation.name.find(o) != std::string::npos;
        }))
      continue;
    for (const std::string& language : languages) {
      Session session(language, width, height, situation.scene);
      if (!session.ok()) return 1;
      situation.play(session);
      // An open screen covers the HUD; only the play frames are checked.
      bool check = situation.name.rfind("screen_", 0) != 0;
      problems += session.Save(out / (situation.name + "_" + language + suffix + ".png"), check);
    }
  }
  if (problems) std::printf("%d layout problem(s)\n", problems);
  return problems ? 2 : 0;
}

}  // namespace
}  // namespace tolm

int main(int argc, char** argv) {
  return tolm::Run(argc, argv);
}
