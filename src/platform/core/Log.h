#pragma once
// The game's log: information and error lines only. Formatting is fmt's; spdlog stays in Log.cpp.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace tolm {

void LogInfoLine(std::string_view line);
void LogErrorLine(std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  LogInfoLine(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  LogErrorLine(fmt::format(format, std::forward<Args>(args)...));
}

// Tests observe the log through a sink; nullptr restores the console.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Line(bool error, std::string_view line) = 0;
};
void SetLogSink(LogSink* sink);

}  // namespace tolm
