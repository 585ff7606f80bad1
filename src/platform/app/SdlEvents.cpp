#include "platform/app/SdlEvents.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace tolm {

namespace {

// Keyboard shortcuts of the desktop game; phones have only the back key.
constexpr struct {
  SDL_Keycode sdl;
  Key key;
} kKeys[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},     {SDLK_F11, Key::Fullscreen},
    {SDLK_SPACE, Key::Fire},     {SDLK_d, Key::Dive},           {SDLK_n, Key::Next},
    {SDLK_u, Key::Up},           {SDLK_1, Key::Boost1},         {SDLK_2, Key::Boost2},
    {SDLK_3, Key::Boost3},       {SDLK_4, Key::Boost4},         {SDLK_5, Key::Boost5},
    {SDLK_i, Key::Info},         {SDLK_g, Key::Upgrade},        {SDLK_t, Key::Tools},
    {SDLK_h, Key::Heritage},     {SDLK_s, Key::Store},          {SDLK_F1, Key::Help},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
};

bool KeyFor(SDL_Keycode sdl, Key& out) {
  for (const auto& entry : kKeys)
    if (entry.sdl == sdl) {
      out = entry.key;
      return true;
    }
  return false;
}

}  // namespace

void EventTranslator::Pointer(int phase, float x, float y) {
  last_x_ = x;
  last_y_ = y;
  Input& input = scene_.input();
  Vec2 p{x, y};
  if (phase == 0) input.PointerDown(p);
  if (phase == 1) input.PointerMove(p);
  if (phase == 2) input.PointerUp(p);
}

void EventTranslator::ReleasePointer() {
  if (!mouse_down_ && !finger_down_) return;
  mouse_down_ = finger_down_ = false;
  Pointer(2, last_x_, last_y_);
}

void EventTranslator::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  LogInfo("{}", paused ? "paused" : "resumed");
  if (paused) ReleasePointer();
  scene_.NotifyPause(paused);
}

void EventTranslator::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (!focused) ReleasePointer();  // a press must not stay held while another window has the mouse
  scene_.NotifyFocus(focused);
}

bool EventTranslator::EndsAPressOfThisFrame(const SDL_Event& e) const {
  if (!scene_.input().pointerWentDown()) return false;
  switch (e.type) {
    case SDL_MOUSEBUTTONUP:
      return mouse_down_ && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT;
    case SDL_FINGERUP:
      return finger_down_ && e.tfinger.fingerId == finger_;
    default:
      return false;
  }
}

WindowAction EventTranslator::Handle(const SDL_Event& e, const WindowMetrics& m) {
  // Points to pixels; a window of no size maps everything to the origin.
  float sx = m.windowWidth > 0 ? static_cast<float>(m.pixelWidth) / m.windowWidth : 0;
  float sy = m.windowHeight > 0 ? static_cast<float>(m.pixelHeight) / m.windowHeight : 0;
  auto flip = [&](float y_down) { return static_cast<float>(m.pixelHeight) - y_down; };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (finger_down_) break;  // a finger already is the pointer
      mouse_down_ = true;
      Pointer(0, e.button.x * sx, flip(e.button.y * sy));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || finger_down_) break;
      Pointer(1, e.motion.x * sx, flip(e.motion.y * sy));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouse_down_)
        break;
      mouse_down_ = false;
      Pointer(2, e.button.x * sx, flip(e.button.y * sy));
      break;
    case SDL_FINGERDOWN:
      // One touch: the first finger is the pointer until it lifts; others are ignored.
      if (finger_down_ || mouse_down_) break;
      finger_down_ = true;
      finger_ = e.tfinger.fingerId;
      Pointer(0, e.tfinger.x * m.pixelWidth, flip(e.tfinger.y * m.pixelHeight));
      break;
    case SDL_FINGERMOTION:
      if (!finger_down_ || e.tfinger.fingerId != finger_) break;
      Pointer(1, e.tfinger.x * m.pixelWidth, flip(e.tfinger.y * m.pixelHeight));
      break;
    case SDL_FINGERUP:
      if (!finger_down_ || e.tfinger.fingerId != finger_) break;
      finger_down_ = false;
      Pointer(2, e.tfinger.x * m.pixelWidth, flip(e.tfinger.y * m.pixelHeight));
      break;
    case SDL_MOUSEWHEEL:
      scene_.input().AddWheel(e.wheel.preciseY);
      break;
    case SDL_TEXTINPUT:
      scene_.input().AddText(e.text.text);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key key;
      if (!KeyFor(e.key.keysym.sym, key)) break;
      bool down = e.type == SDL_KEYDOWN;
      if (down && e.key.repeat) break;
      scene_.input().SetKey(key, down);
      if (down && key == Key::Fullscreen) return WindowAction::ToggleFullscreen;
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetFocused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetFocused(false);
          break;
        // Minimised is paused; the window coming back in any way resumes.
        case SDL_WINDOWEVENT_MINIMIZED:
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
          SetPaused(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          return WindowAction::Quit;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return WindowAction::Quit;
    default:
      break;
  }
  return WindowAction::None;
}

}  // namespace tolm
