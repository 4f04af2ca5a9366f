#pragma once
// The keys' part of automation scripts: `key back` presses the back key for one frame and lets it go,
// as Escape or the phone's back key does.
class Automation;
class Engine;

void AddInputAutomation(Automation& automation, Engine& engine);
