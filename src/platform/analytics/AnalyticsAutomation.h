#pragma once
// The dump section "analytics": the run's progression events as "Status:Name" or
// "Status:Name1:Name2", oldest first.
class Automation;

void AddAnalyticsAutomation(Automation& automation);
