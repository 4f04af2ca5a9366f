#pragma once
// The UI's part of automation scripts: `click NAME`, `press NAME` and `release NAME` work the UI
// element of that object name through the same pointer path as a finger, at the element's centre;
// the dump section "ui" lists the shown elements.
class Automation;
class Engine;

void AddUiAutomation(Automation& automation, Engine& engine);
