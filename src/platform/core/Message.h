#pragma once
// The optional text argument of a message sent by name ("SetText", "hadan_button", ...).
#include <string>
#include <utility>

namespace tolm {

class MessageArg {
 public:
  MessageArg() = default;
  MessageArg(std::string text) : text_(std::move(text)), present_(true) {}
  MessageArg(const char* text) : text_(text), present_(true) {}

  bool present() const { return present_; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  bool present_ = false;
};

}  // namespace tolm
