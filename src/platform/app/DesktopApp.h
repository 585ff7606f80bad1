#pragma once
// The game in an SDL window (or SDL's offscreen driver, for screenshots): the application the
// scene sees, the window, the renderer, and one frame per Tick() so that a browser's animation
// callback can drive the same frame later. No SDL types here; they stay in DesktopApp.cpp.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/render/Fonts.h"

namespace tolm {

class ArtLibrary;
class AudioDevice;
class Scene;
class Renderer;
struct WindowMetrics;
struct Image;

struct DesktopConfig {
  bool offscreen = false;     // the offscreen video driver, GLES2 through EGL, no vsync
  int width = 0, height = 0;  // window size in points; 0: a 2:3 window fitted to the display
  float fixedFrameTime = 0;   // seconds per frame; 0: measured
  std::string language;       // empty: the device's
  std::filesystem::path artDir;
  std::filesystem::path soundsDir;  // empty: the audio service's default
  bool sound = true;                // false: silent (screenshots)
  bool alwaysDraw = false;  // draw every frame, even hidden or unchanged (benchmarks compare)
  FontFiles fonts;
  uint64_t seed = 1;
  // When the program started, for the start-to-first-frame figure in the log.
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

class DesktopApp : public Application {
 public:
  // Null after an error line when SDL, the window or every renderer fails.
  static std::unique_ptr<DesktopApp> Create(const DesktopConfig& config);
  ~DesktopApp() override;

  Scene& scene() { return *scene_; }
  Renderer& renderer() { return *renderer_; }
  // One frame: events, the scene's tick, drawing, presenting, pacing to the target frame rate.
  // With `capture`, the drawn frame is read back into it first. False once the program ends
  // (closed or Quit); the scene has then had its quit notification.
  bool Tick(Image* capture = nullptr);
  // Resizes the window (points), as a player dragging its edge would.
  void SetWindowSize(int width, int height);
  // The page holding the game was hidden or shown again (web): the pause notifications, and a
  // frame time that does not count the hidden time.
  void SetPageHidden(bool hidden);
  // Hides or shows the window, as the system does (another workspace, a hidden program).
  void SetWindowShown(bool shown);
  // Pixels of the drawable area.
  int pixelWidth() const;
  int pixelHeight() const;
  // Frames run, and frames drawn (a frame that would look like the one shown is not drawn).
  uint64_t framesTicked() const { return frames_ticked_; }
  uint64_t framesDrawn() const { return frames_; }

  // ---- Application ----
  void Quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }
  void OpenURL(std::string_view url) override;
  void SetScreenSleep(bool allowed) override;
  void SetTargetFrameRate(int fps) override { target_fps_ = fps; }
  void SetMultiTouch(bool enabled) override { multi_touch_ = enabled; }
  std::string SystemLanguage() const override { return language_; }

 private:
  struct Sdl;
  explicit DesktopApp(const DesktopConfig& config);
  bool Open();
  bool Finish();
  void ToggleFullscreen();
  void Pace();
  bool DrawNow(bool capture, const WindowMetrics& metrics, double now);
  void UpdateTextInput();

  DesktopConfig config_;
  std::unique_ptr<Sdl> sdl_;
  std::unique_ptr<ArtLibrary> art_;
  std::unique_ptr<AudioDevice> audio_;  // outlives the scene: its sources go first
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Renderer> renderer_;
  std::string language_;
  bool quit_ = false, finished_ = false, multi_touch_ = false;
  int target_fps_ = 60;
  uint64_t frames_ = 0;  // drawn
  uint64_t frames_ticked_ = 0;
};

// Whether an address may be handed to the system's opener: web and mail addresses only.
bool IsOpenableUrl(std::string_view url);

}  // namespace tolm
