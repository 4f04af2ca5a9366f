#pragma once
// The dump section "toasts": every toast of the run, oldest first, with the unscaled time it showed
// at, and the one on screen now.
class Automation;

void AddToastsAutomation(Automation& automation);
