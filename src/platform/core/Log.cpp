/*
 * Hands each finished line to the installed sink, or else to a stderr logger built on first use.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace tolm {
namespace {

LogSink* g_sink = nullptr;

spdlog::logger& Console() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = spdlog::stderr_color_st("tolmking");
    l->set_pattern("[%H:%M:%S.%e] %^%l%$ %v");
    return l;
  }();
  return *logger;
}

}  // namespace

void LogInfoLine(std::string_view line) {
  if (g_sink) return g_sink->Line(false, line);
  // The line goes in as an argument, so braces inside it are printed, not parsed as a format.
  Console().info("{}", line);
}

void LogErrorLine(std::string_view line) {
  if (g_sink) return g_sink->Line(true, line);
  Console().error("{}", line);
}

void SetLogSink(LogSink* sink) { g_sink = sink; }

}  // namespace tolm
