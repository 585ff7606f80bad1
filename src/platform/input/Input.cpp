/*
 * Collects pointer and key events into per-frame state that the game polls. Events must come
 * before the frame reads them, and EndFrame must follow those reads, since it clears the one-frame
 * flags.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace tolm {

void Input::PointerDown(Vec2 screen) {
  pointer_ = screen;
  went_down_ = true;
  held_ = true;
  touches_.clear();  // single touch: a new press replaces whatever was held
  touches_.push_back(Touch{0, TouchPhase::Began, screen});
}

void Input::PointerMove(Vec2 screen) {
  pointer_ = screen;
  for (auto& t : touches_) {
    t.position = screen;
    // A touch that began this frame stays Began, so its start is still seen.
    if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
  }
}

void Input::PointerUp(Vec2 screen) {
  pointer_ = screen;
  went_up_ = true;
  held_ = false;
  for (auto& t : touches_) {
    t.position = screen;
    t.phase = TouchPhase::Ended;
  }
}

void Input::SetKey(Key key, bool held) {
  auto i = static_cast<int>(key);
  // Key repeats while held do not count as a new press.
  if (held && !keys_[i]) keys_down_[i] = true;
  keys_[i] = held;
}

void Input::EndFrame() {
  // Ended touches must go first; the next line overwrites every phase.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (auto& t : touches_) t.phase = TouchPhase::Stationary;
  went_down_ = went_up_ = false;
  std::fill(std::begin(keys_down_), std::end(keys_down_), false);
  wheel_ = 0;
  text_.clear();
}

}  // namespace tolm
