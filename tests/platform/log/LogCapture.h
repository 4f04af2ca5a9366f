#pragma once
// Stands in for the default logger while it lives and keeps every line logged to it; the previous
// logger is back afterwards.
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class LogCapture {
public:
  LogCapture() : previous_(spdlog::default_logger()), sink_(std::make_shared<Sink>()) {
    auto logger = std::make_shared<spdlog::logger>("capture", sink_);
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(std::move(logger));
  }
  ~LogCapture() { spdlog::set_default_logger(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The messages logged at exactly this level, oldest first.
  std::vector<std::string> Lines(spdlog::level::level_enum level) const { return sink_->Lines(level); }

private:
  class Sink : public spdlog::sinks::base_sink<std::mutex> {
  public:
    std::vector<std::string> Lines(spdlog::level::level_enum level) {
      std::lock_guard<std::mutex> lock(mutex_);
      std::vector<std::string> lines;
      for (const auto& [lineLevel, text] : lines_) {
        if (lineLevel == level) lines.push_back(text);
      }
      return lines;
    }

  protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
      lines_.emplace_back(message.level, std::string(message.payload.data(), message.payload.size()));
    }
    void flush_() override {}

  private:
    std::vector<std::pair<spdlog::level::level_enum, std::string>> lines_;
  };

  std::shared_ptr<spdlog::logger> previous_;
  std::shared_ptr<Sink> sink_;
};
