#pragma once
// A one-line text entry: while its object is shown and it has focus, the text typed this frame
// (Input::text(), UTF-8 from the platform's text input) is appended, Backspace erases the last
// character and Enter raises `submitted`. The content is kept exactly
// as typed, of any length and any characters; the label shows only its last `shownCharacters`
// characters, with rich-text tags made harmless, and `placeholder` while it is empty. While it
// takes typing, the input is in text entry, so letters type instead of acting as shortcuts.
//
//   auto& field = box.AddComponent<TextField>();
//   field.label = &box_text;  field.placeholder = "Enter the coupon";
#include <cstddef>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace tolm {

class Text;

class TextField : public Component {
 public:
  Text* label = nullptr;     // where the content (or the placeholder) is shown
  std::string placeholder;   // shown, dimmed, while the content is empty
  bool focused = true;
  size_t shownCharacters = 24;
  Event<> submitted;  // Enter was pressed

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // Removes the last character (a whole UTF-8 sequence); nothing when empty.
  void Erase();
  void Clear() { SetText({}); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Rewrites the label from the content (after a change of the placeholder, for instance).
  void Refresh();

 private:
  void HoldTextEntry(bool hold);
  std::string text_;
  bool holds_entry_ = false;
};

}  // namespace tolm
