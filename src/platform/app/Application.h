#pragma once
// The application as the game sees it: quitting, device settings, language and links.
#include <string>
#include <string_view>
#include <vector>

namespace tolm {

class Application {
 public:
  virtual ~Application() = default;
  // Ends the program after the current frame.
  virtual void Quit() = 0;
  virtual bool quitRequested() const = 0;
  // Opens a web or mail address in the device's browser or mail program.
  virtual void OpenURL(std::string_view url) = 0;
  virtual void SetScreenSleep(bool allowed) = 0;
  virtual void SetTargetFrameRate(int fps) = 0;
  virtual void SetMultiTouch(bool enabled) = 0;
  // The device's language as the English name of the language: "Korean", "English", "Japanese".
  virtual std::string SystemLanguage() const = 0;
};

// An application without a device, for tests and headless play: it records what was asked.
class HeadlessApplication : public Application {
 public:
  explicit HeadlessApplication(std::string language = "English") : language_(std::move(language)) {}

  void Quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }
  void OpenURL(std::string_view url) override { opened_.emplace_back(url); }
  void SetScreenSleep(bool allowed) override { sleep_allowed_ = allowed; }
  void SetTargetFrameRate(int fps) override { fps_ = fps; }
  void SetMultiTouch(bool enabled) override { multi_touch_ = enabled; }
  std::string SystemLanguage() const override { return language_; }

  void SetLanguage(std::string language) { language_ = std::move(language); }
  const std::vector<std::string>& openedUrls() const { return opened_; }
  bool screenSleepAllowed() const { return sleep_allowed_; }
  int targetFrameRate() const { return fps_; }
  bool multiTouch() const { return multi_touch_; }

 private:
  std::string language_;
  std::vector<std::string> opened_;
  bool quit_ = false, sleep_allowed_ = true, multi_touch_ = true;
  int fps_ = 0;
};

}  // namespace tolm
