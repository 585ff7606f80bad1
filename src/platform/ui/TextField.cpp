/*
 * Edits a UTF-8 string at its end and shows a shortened, tag-free copy of it on the label. Changes
 * to text_ are followed by Refresh, which builds that copy without altering the content itself.
 * HoldTextEntry keeps the input's text-entry mode in step with focus and visibility.
 */
#include "platform/ui/TextField.h"

#include <utility>

#include "platform/core/Scene.h"
#include "platform/render/Text.h"

namespace tolm {

namespace {

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The last `count` characters (UTF-8 sequences) of `s`.
std::string Tail(const std::string& s, size_t count) {
  size_t start = s.size();
  for (size_t seen = 0; start > 0 && seen < count; ++seen) {
    do {
      --start;
    } while (start > 0 && Continuation(static_cast<unsigned char>(s[start])));
  }
  return s.substr(start);
}

// The label reads rich text; typed angle brackets must show as themselves, not as tags.
std::string Harmless(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == '<') out += "\xE2\x80\xB9";       // single left-pointing angle quotation mark
    else if (c == '>') out += "\xE2\x80\xBA";  // single right-pointing angle quotation mark
    else if (c == '\n' || c == '\r') out += ' ';
    else out += c;
  }
  return out;
}

}  // namespace

void TextField::SetText(std::string text) {
  text_ = std::move(text);
  Refresh();
}

void TextField::Erase() {
  if (text_.empty()) return;
  // The empty check above matters, as size() - 1 would wrap around on an unsigned zero.
  size_t end = text_.size() - 1;
  while (end > 0 && Continuation(static_cast<unsigned char>(text_[end]))) --end;
  text_.resize(end);
  Refresh();
}

void TextField::OnEnable() {
  HoldTextEntry(focused);
  Refresh();
}

void TextField::OnDisable() { HoldTextEntry(false); }

void TextField::HoldTextEntry(bool hold) {
  // Acting only on a change pairs each BeginTextEntry with one EndTextEntry, though Update calls
  // this every frame.
  if (hold == holds_entry_) return;
  holds_entry_ = hold;
  if (hold)
    scene().input().BeginTextEntry();
  else
    scene().input().EndTextEntry();
}

void TextField::Update() {
  HoldTextEntry(focused);
  if (!focused) return;
  const Input& input = scene().input();
  if (!input.text().empty()) {
    text_ += input.text();
    Refresh();
  }
  if (input.keyWentDown(Key::Backspace)) Erase();
  // Handled last, so handlers see the text typed in this same frame.
  if (input.keyWentDown(Key::Enter)) submitted.Invoke();
}

void TextField::Refresh() {
  if (!label) return;
  label->text = text_.empty() ? Harmless(placeholder) : Harmless(Tail(text_, shownCharacters));
  label->color.a = text_.empty() ? 128 : 255;
}

}  // namespace tolm
