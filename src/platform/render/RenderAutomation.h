#pragma once
// The renderer's part of automation scripts: `screenshot FILE` writes the last frame drawn as a PNG.
// It fails the script when the run draws nothing (headless without a GL renderer) or the picture
// cannot be written.
class Automation;
class Engine;

void AddRenderAutomation(Automation& automation, Engine& engine);
