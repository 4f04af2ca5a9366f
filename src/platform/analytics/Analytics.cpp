#include "platform/analytics/Analytics.h"

#include "platform/analytics/MemoryAnalyticsSink.h"

#include <spdlog/spdlog.h>

namespace {

struct Client {
  std::unique_ptr<AnalyticsSink> sink = std::make_unique<MemoryAnalyticsSink>();
  bool initialized = false;
  std::vector<ProgressionEvent> events;
};

// A function-local static, so a caller running during static initialisation still finds it built.
Client& TheClient() {
  static Client client;
  return client;
}

void Send(ProgressionEvent event) {
  Client& client = TheClient();
  // Kept and written all the same: an early event is a fault of the caller, not lost data.
  if (!client.initialized) spdlog::warn("Analytics event {} sent before the client was initialised", event.ToString());
  spdlog::debug("Analytics: {}", event.ToString());
  client.sink->Write(event.ToJsonLine());
  client.events.push_back(std::move(event));
}

}  // namespace

void Analytics::Install(std::unique_ptr<AnalyticsSink> sink) {
  Client& client = TheClient();
  client.sink = sink ? std::move(sink) : std::make_unique<MemoryAnalyticsSink>();
  client.initialized = false;
  client.events.clear();
}

void Analytics::Initialize() {
  Client& client = TheClient();
  if (client.initialized) return;
  client.initialized = true;
  client.sink->Write(R"({"event":"initialise"})");
}

void Analytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression01) {
  Send({status, progression01, std::nullopt});
}

void Analytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                    const std::string& progression02) {
  Send({status, progression01, progression02});
}

const std::vector<ProgressionEvent>& Analytics::Events() { return TheClient().events; }
