/*
 * Builds one logger over stderr and, when a folder is given, a rotating file, then installs it as
 * spdlog's default so the free functions write to both. A log file that cannot be opened does not
 * stop the program: stderr alone carries on.
 */
#include "platform/log/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr const char* kLogFileName = "animal-race.log";
constexpr std::size_t kLogFileBytes = 4 * 1024 * 1024;
// Counts the rotated files kept beside the live one, so the log takes about 3 × 4 MB = 12 MB at
// most.
constexpr std::size_t kKeptLogFiles = 2;

}  // namespace

void InitLogging(const std::string& dataDir, bool verbose) {
  std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::string file;
  std::string fileProblem;
  if (!dataDir.empty()) {
    file = (std::filesystem::path(dataDir) / kLogFileName).string();
    try {
      sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kLogFileBytes, kKeptLogFiles));
    } catch (const spdlog::spdlog_ex& error) {
      // Held back until the new logger is the default, so the warning comes out in its format.
      fileProblem = error.what();
    }
  }
  auto logger = std::make_shared<spdlog::logger>("animal-race", sinks.begin(), sinks.end());
  logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
  logger->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
  // Lines are few; flushing each one means a crash never swallows the lines that led to it.
  logger->flush_on(spdlog::level::trace);
  spdlog::set_default_logger(std::move(logger));
  if (!fileProblem.empty()) spdlog::warn("cannot open log file {} ({}); logging to stderr only", file, fileProblem);
}
