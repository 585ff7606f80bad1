#include "platform/app/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/app/Language.h"
#include "platform/app/SdlEvents.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/DrawList.h"
#include "platform/render/Gpu.h"
#include "platform/render/Renderer.h"

#ifdef __EMSCRIPTEN__
#include "platform/app/WebMain.h"
#endif

namespace tolm {

namespace {

constexpr float kMaxFrameTime = 1.0f / 3.0f;  // a stall (debugger, drag) is not a leap in time
// A still picture is drawn again after this long anyway, in case the system lost it unannounced.
constexpr double kStillRedraw = 2.0;

double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// A 2:3 portrait window as tall as 90% of the display's usable height allows.
void FitToDisplay(int& w, int& h) {
  SDL_Rect usable{0, 0, 1280, 1024};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w < 2 || usable.h < 3)
    usable = {0, 0, 1280, 1024};
  h = usable.h * 9 / 10;
  w = h * 2 / 3;
  if (w > usable.w * 9 / 10) {
    w = usable.w * 9 / 10;
    h = w * 3 / 2;
  }
  w = std::max(w, 2);
  h = std::max(h, 3);
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  std::string lower;
  for (char c : url) {
    if (static_cast<unsigned char>(c) <= ' ') return false;  // no spaces or control characters
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  for (std::string_view scheme : {"https://", "http://", "mailto:"})
    if (lower.size() > scheme.size() && lower.starts_with(scheme)) return true;
  return false;
}

struct DesktopApp::Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<EventTranslator> events;
  std::vector<SDL_Event> later;  // events held back for the next frame, in order
  bool started = false;
  double last_frame = 0, next_frame = 0;
  // What the last drawn frame showed, and when it was drawn.
  DrawList scratch;
  uint64_t shown_key = 0;
  double shown_at = 0;
  bool shown_any = false;
  bool text_input = true;  // SDL starts with text input on

  WindowMetrics Metrics() const {
    WindowMetrics m;
    SDL_GetWindowSize(window, &m.windowWidth, &m.windowHeight);
    if (SDL_GetRendererOutputSize(renderer, &m.pixelWidth, &m.pixelHeight) != 0) {
      m.pixelWidth = m.windowWidth;
      m.pixelHeight = m.windowHeight;
    }
    return m;
  }
};

DesktopApp::DesktopApp(const DesktopConfig& config)
    : config_(config), sdl_(std::make_unique<Sdl>()) {}

std::unique_ptr<DesktopApp> DesktopApp::Create(const DesktopConfig& config) {
  std::unique_ptr<DesktopApp> app(new DesktopApp(config));
  if (!app->Open()) return nullptr;
  return app;
}

bool DesktopApp::Open() {
  // One pointer: touches do not make mouse events and the mouse makes no touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (config_.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogError("SDL video cannot start: {}", SDL_GetError());
    return false;
  }
  sdl_->started = true;
  int w = config_.width, h = config_.height;
  if (w <= 0 || h <= 0) FitToDisplay(w, h);
  Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | PrepareRendererWindow(config_.offscreen);
  sdl_->window = SDL_CreateWindow("THE TOLM KING", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  w, h, flags);
  if (!sdl_->window) {
    LogError("cannot open the window: {}", SDL_GetError());
    return false;
  }
  sdl_->renderer = CreateRenderer(sdl_->window, config_.offscreen, !config_.offscreen);
  if (!sdl_->renderer) return false;
  LogInfo("drawing with {} at {} x {} pixels ({:.0f} ms after start)",
          DescribeRenderer(sdl_->renderer), pixelWidth(), pixelHeight(), MsSince(config_.started));
  SetScreenSleep(false);
  language_ = config_.language.empty() ? DeviceLanguage() : config_.language;
  art_ = std::make_unique<ArtLibrary>(config_.artDir);
  AudioOptions audio;
  audio.output = config_.sound ? AudioOutput::Device : AudioOutput::Silent;
  audio.sounds_dir = config_.soundsDir;
  audio.record = false;  // a long session would only grow the record
  audio_ = AudioDevice::Open(audio);
  Services services;
  services.app = this;
  services.art = art_.get();
  services.audio = audio_.get();
  scene_ = std::make_unique<Scene>(services, config_.seed);
  scene_->System<AudioSystem>();
  renderer_ = std::make_unique<Renderer>(sdl_->renderer, *art_, &config_.fonts);
  sdl_->events = std::make_unique<EventTranslator>(*scene_);
  return true;
}

DesktopApp::~DesktopApp() {
  renderer_.reset();  // its textures go before the SDL renderer
  scene_.reset();
  if (sdl_->renderer) SDL_DestroyRenderer(sdl_->renderer);
  if (sdl_->window) SDL_DestroyWindow(sdl_->window);
  if (sdl_->started) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void DesktopApp::SetWindowSize(int width, int height) {
  SDL_SetWindowSize(sdl_->window, width, height);
}

void DesktopApp::SetWindowShown(bool shown) {
  if (shown)
    SDL_ShowWindow(sdl_->window);
  else
    SDL_HideWindow(sdl_->window);
}

int DesktopApp::pixelWidth() const {
  return sdl_->Metrics().pixelWidth;
}
int DesktopApp::pixelHeight() const {
  return sdl_->Metrics().pixelHeight;
}

void DesktopApp::OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    LogError("not opening '{}': only web (http, https) and mail (mailto) addresses are opened",
             url);
    return;
  }
#ifdef __EMSCRIPTEN__
  // SDL's own would give the new tab a handle on the game's page.
  OpenUrlInNewTab(std::string(url).c_str());
#else
  if (SDL_OpenURL(std::string(url).c_str()) != 0)
    LogError("cannot open {}: {}", url, SDL_GetError());
#endif
}

void DesktopApp::SetPageHidden(bool hidden) {
  sdl_->events->SetPaused(hidden);
  sdl_->last_frame = 0;
}

void DesktopApp::SetScreenSleep(bool allowed) {
  if (allowed)
    SDL_EnableScreenSaver();
  else
    SDL_DisableScreenSaver();
}

void DesktopApp::ToggleFullscreen() {
  bool full = (SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(sdl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    LogError("cannot switch fullscreen: {}", SDL_GetError());
}

bool DesktopApp::Finish() {
  if (!finished_) {
    finished_ = true;
    scene_->NotifyQuit();
  }
  return false;
}

void DesktopApp::Pace() {
#ifdef __EMSCRIPTEN__
  // The browser calls each frame; waiting here would freeze the page.
  const bool browser = true;
#else
  const bool browser = false;
#endif
  if (browser || config_.offscreen || target_fps_ <= 0) return;
  double budget = 1.0 / target_fps_, now = Seconds();
  sdl_->next_frame += budget;
  // Far behind (a stall) or never started: start counting again from now. Waking a little early
  // (the wait is whole milliseconds) leaves the next frame just over a budget ahead; only a clock
  // far ahead starts again.
  if (sdl_->next_frame < now - budget) sdl_->next_frame = now;
  if (sdl_->next_frame > now + 2 * budget) sdl_->next_frame = now + budget;
  double wait = sdl_->next_frame - now;
  if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

// A frame is drawn only when it would look different from the one on screen (or the window lost
// its picture, or a capture wants it); a hidden window draws nothing. The scene ticks either way,
// so game time runs on.
bool DesktopApp::DrawNow(bool capture, const WindowMetrics& metrics, double now) {
  bool redraw = sdl_->events->TakeRedraw();
  bool hidden = sdl_->events->hidden() || (SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_HIDDEN);
  if (hidden && !capture && !config_.alwaysDraw) return false;
  uint64_t key = FrameKey(*scene_, metrics.pixelWidth, metrics.pixelHeight, sdl_->scratch);
  bool draw = capture || redraw || config_.alwaysDraw || !sdl_->shown_any ||
              key != sdl_->shown_key || now - sdl_->shown_at >= kStillRedraw;
  if (!draw) return false;
  sdl_->shown_key = key;
  sdl_->shown_at = now;
  sdl_->shown_any = true;
  return true;
}

// Typing goes to a text field only while one takes it (on phones this shows the keyboard).
void DesktopApp::UpdateTextInput() {
  bool wanted = scene_->input().textEntry();
  if (wanted == sdl_->text_input) return;
  sdl_->text_input = wanted;
  if (wanted)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

bool DesktopApp::Tick(Image* capture) {
  if (finished_) return false;
  WindowMetrics metrics = sdl_->Metrics();
  std::vector<SDL_Event> arrived;
  arrived.swap(sdl_->later);
  SDL_Event event;
  while (SDL_PollEvent(&event)) arrived.push_back(event);
  for (const SDL_Event& e : arrived) {
    // A release of this frame's press, and everything after it, waits for the next frame.
    if (!sdl_->later.empty() || sdl_->events->EndsAPressOfThisFrame(e)) {
      sdl_->later.push_back(e);
      continue;
    }
    WindowAction action = sdl_->events->Handle(e, metrics);
    if (action == WindowAction::Quit) quit_ = true;
    if (action == WindowAction::ToggleFullscreen) ToggleFullscreen();
  }
  if (quit_) return Finish();
  double now = Seconds();
  float dt = config_.fixedFrameTime;
  if (dt <= 0) {
    dt = sdl_->last_frame > 0 ? static_cast<float>(now - sdl_->last_frame) : 1.0f / 60.0f;
    dt = std::clamp(dt, 0.0f, kMaxFrameTime);
  }
  sdl_->last_frame = now;
  // Minimised: the game is paused; nothing runs or draws until it comes back.
  if (sdl_->events->paused() && !config_.offscreen && !capture) {
#ifndef __EMSCRIPTEN__
    SDL_WaitEventTimeout(nullptr, 100);  // a browser stops calling instead
#endif
    sdl_->last_frame = 0;
    return true;
  }
  metrics = sdl_->Metrics();
  scene_->input().SetScreenSize(
      {static_cast<float>(metrics.pixelWidth), static_cast<float>(metrics.pixelHeight)});
  scene_->Tick(dt);
  UpdateTextInput();
  ++frames_ticked_;
  if (!DrawNow(capture != nullptr, metrics, scene_->clock().unscaledTime())) {
    Pace();
    return true;
  }
  renderer_->Render(*scene_, metrics.pixelWidth, metrics.pixelHeight);
  if (capture) *capture = ReadPixels(sdl_->renderer, metrics.pixelWidth, metrics.pixelHeight);
  SDL_RenderPresent(sdl_->renderer);
  if (frames_++ == 0) {
    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                        config_.started);
    LogInfo("first frame drawn {:.0f} ms after start", ms.count());
  }
  Pace();
  return true;
}

}  // namespace tolm
