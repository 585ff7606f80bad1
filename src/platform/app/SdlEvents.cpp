#include "platform/app/SdlEvents.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace tolm {

namespace {

// Keyboard shortcuts of the desktop game; phones have only the back key. Keys that type a
// character are no shortcuts while a text field takes typing.
constexpr struct {
  SDL_Keycode sdl;
  Key key;
  bool types;
} kKeys[] = {
    {SDLK_ESCAPE, Key::Back, false},      {SDLK_AC_BACK, Key::Back, false},
    {SDLK_F11, Key::Fullscreen, false},   {SDLK_SPACE, Key::Fire, true},
    {SDLK_d, Key::Dive, true},            {SDLK_n, Key::Next, true},
    {SDLK_u, Key::Up, true},              {SDLK_1, Key::Boost1, true},
    {SDLK_2, Key::Boost2, true},          {SDLK_3, Key::Boost3, true},
    {SDLK_4, Key::Boost4, true},          {SDLK_5, Key::Boost5, true},
    {SDLK_i, Key::Info, true},            {SDLK_g, Key::Upgrade, true},
    {SDLK_t, Key::Tools, true},           {SDLK_h, Key::Heritage, true},
    {SDLK_s, Key::Store, true},           {SDLK_F1, Key::Help, false},
    {SDLK_BACKSPACE, Key::Backspace, false}, {SDLK_RETURN, Key::Enter, false},
    {SDLK_KP_ENTER, Key::Enter, false},
};

bool KeyFor(SDL_Keycode sdl, bool text_entry, Key& out) {
  for (const auto& entry : kKeys)
    if (entry.sdl == sdl) {
      if (text_entry && entry.types) return false;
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
      bool down = e.type == SDL_KEYDOWN;
      // A key let go after text entry began still ends its hold (keys up always pass).
      if (!KeyFor(e.key.keysym.sym, down && scene_.input().textEntry(), key)) break;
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
        // Minimised is paused; the window coming back in any way resumes, and shows a fresh
        // frame even when the scene did not change.
        case SDL_WINDOWEVENT_MINIMIZED:
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_SHOWN:
          hidden_ = false;
          [[fallthrough]];
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
          SetPaused(false);
          redraw_ = true;
          break;
        // Hidden (unmapped, on no screen): the game runs on, nothing is drawn.
        case SDL_WINDOWEVENT_HIDDEN:
          hidden_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          redraw_ = true;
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
