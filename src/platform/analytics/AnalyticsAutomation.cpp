/*
 * Registers a callback that reads the analytics events afresh at each dump; a run without events
 * gives an empty array.
 */
#include "platform/analytics/AnalyticsAutomation.h"

#include "platform/analytics/Analytics.h"
#include "platform/automation/Automation.h"

void AddAnalyticsAutomation(Automation& automation) {
  automation.AddDumpSection("analytics", [] {
    nlohmann::json events = nlohmann::json::array();
    for (const ProgressionEvent& event : Analytics::Events()) events.push_back(event.ToString());
    return events;
  });
}
