#pragma once
// The dump section "notifications": the reminders pending, in the order they were scheduled, each
// with "delayHours" (from when it was scheduled to when it falls due), "title", "message", "symbol"
// (the small symbol's name) and "colour" (the symbol's red, green, blue and opacity).
class Automation;
class Engine;

void AddNotificationsAutomation(Automation& automation, Engine& engine);
