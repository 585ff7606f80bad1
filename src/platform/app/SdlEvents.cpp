#include "platform/app/SdlEvents.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace tolm {

namespace {

// Keyboard shortcuts of the desktop game; phones have only the back key.
bool KeyFor(SDL_Keycode key, Key& out) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      out = Key::Back;
      return true;
    case SDLK_F11:
      out = Key::Fullscreen;
      return true;
    case SDLK_SPACE:
      out = Key::Fire;
      return true;
    case SDLK_d:
      out = Key::Dive;
      return true;
    case SDLK_n:
      out = Key::Next;
      return true;
    case SDLK_u:
      out = Key::Up;
      return true;
    case SDLK_1:
      out = Key::Boost1;
      return true;
    case SDLK_2:
      out = Key::Boost2;
      return true;
    case SDLK_3:
      out = Key::Boost3;
      return true;
    case SDLK_4:
      out = Key::Boost4;
      return true;
    case SDLK_5:
      out = Key::Boost5;
      return true;
    case SDLK_i:
      out = Key::Info;
      return true;
    case SDLK_g:
      out = Key::Upgrade;
      return true;
    case SDLK_t:
      out = Key::Tools;
      return true;
    case SDLK_h:
      out = Key::Heritage;
      return true;
    case SDLK_s:
      out = Key::Store;
      return true;
    case SDLK_F1:
      out = Key::Help;
      return true;
    default:
      return false;
  }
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
