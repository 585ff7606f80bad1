#pragma once
// Collects the log's lines while it lives, instead of printing them.
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace tolm::test {

class LogCapture : public LogSink {
 public:
  LogCapture() { SetLogSink(this); }
  ~LogCapture() override { SetLogSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Line(bool error, std::string_view line) override {
    (error ? errors : infos).emplace_back(line);
  }

  std::vector<std::string> errors;
  std::vector<std::string> infos;
};

}  // namespace tolm::test
