#pragma once
// Touches and keys of the current frame. Mouse and fingers arrive as one primary touch with
// phases; positions are screen pixels with the origin at the lower-left corner (y up, like the
// world). The platform (or a test) writes events before the frame; EndFrame ages them.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace tolm {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
};

// Keys the game reacts to besides touches.
enum class Key { Back, Fullscreen, Fire, Dive, Next, Up, Boost1, Boost2, Boost3, Boost4, Boost5,
                 Info, Upgrade, Tools, Heritage, Store, Help, Backspace, Enter, Count };

class Input {
 public:
  // ---- written by the platform or a test ----
  void PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen);
  void PointerUp(Vec2 screen);
  void SetKey(Key key, bool held);
  void AddWheel(float delta) { wheel_ += delta; }
  void AddText(const std::string& utf8) { text_ += utf8; }
  void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
  // A text field takes typed letters while shown and focused: between Begin and End the keys
  // that type (letters, digits, Space) are not shortcuts. Fields nest; End without Begin is
  // ignored.
  void BeginTextEntry() { ++text_entry_; }
  void EndTextEntry() {
    if (text_entry_ > 0) --text_entry_;
  }
  // Ages the frame's events: began becomes stationary, ended touches go, per-frame flags clear.
  void EndFrame();

  // ---- read by the game ----
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int i) const { return touches_[static_cast<size_t>(i)]; }
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerWentDown() const { return went_down_; }
  bool pointerHeld() const { return held_; }
  bool pointerWentUp() const { return went_up_; }
  bool keyHeld(Key key) const { return keys_[static_cast<int>(key)]; }
  bool keyWentDown(Key key) const { return keys_down_[static_cast<int>(key)]; }
  float wheel() const { return wheel_; }
  const std::string& text() const { return text_; }
  Vec2 screenSize() const { return screen_; }
  bool textEntry() const { return text_entry_ > 0; }

 private:
  std::vector<Touch> touches_;
  Vec2 pointer_;
  Vec2 screen_{640, 960};
  bool went_down_ = false, held_ = false, went_up_ = false;
  bool keys_[static_cast<int>(Key::Count)] = {};
  bool keys_down_[static_cast<int>(Key::Count)] = {};
  float wheel_ = 0;
  std::string text_;
  int text_entry_ = 0;
};

}  // namespace tolm
