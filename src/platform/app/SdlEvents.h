#pragma once
// SDL's events as the game sees them: mouse and fingers become the one pointer of Input (pixels,
// origin lower-left), keys become Input keys (Escape and Android back are Key::Back), and window
// focus, minimising and closing become the scene's focus, pause and quit notifications.
// The desktop application feeds it; tests feed it made-up events. Platform code only.
#include <SDL.h>

#include <cstdint>
#include <utility>

namespace tolm {

class Scene;

// Window size in points (what SDL's mouse reports) and in drawable pixels (what we draw).
struct WindowMetrics {
  int windowWidth = 640, windowHeight = 960;
  int pixelWidth = 640, pixelHeight = 960;
};

// What the application itself must do after an event.
enum class WindowAction { None, ToggleFullscreen, Quit };

class EventTranslator {
 public:
  explicit EventTranslator(Scene& scene) : scene_(scene) {}

  WindowAction Handle(const SDL_Event& event, const WindowMetrics& metrics);
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }
  // Hidden by the system (not minimised): nothing needs drawing.
  bool hidden() const { return hidden_; }
  // Whether the window lost its picture since the last call (shown, exposed, resized): the next
  // frame is drawn even when the scene looks the same.
  bool TakeRedraw() { return std::exchange(redraw_, false); }
  // Whether the event lifts the pointer that went down in this same frame. The application then
  // hands it over in the next frame, so that the game sees the press of a quick tap (a tap that
  // begins and ends within one frame would otherwise show only its end).
  bool EndsAPressOfThisFrame(const SDL_Event& event) const;
  // Pauses or resumes from outside SDL's events too (a web page being hidden): the scene's pause
  // notification once per change, and a held pointer released.
  void SetPaused(bool paused);

 private:
  void Pointer(int phase, float x, float y);  // 0 down, 1 move, 2 up; pixels, y down
  void ReleasePointer();
  void SetFocused(bool focused);

  Scene& scene_;
  bool mouse_down_ = false;
  bool finger_down_ = false;
  SDL_FingerID finger_ = 0;
  float last_x_ = 0, last_y_ = 0;  // pixels, origin lower-left
  bool paused_ = false, focused_ = true;
  bool hidden_ = false, redraw_ = false;
};

}  // namespace tolm
