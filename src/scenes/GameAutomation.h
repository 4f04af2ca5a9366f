#pragma once
// Every automation command and dump section of the game, on one engine: what a script may use.
class Automation;
class Engine;

void AddGameAutomation(Automation& automation, Engine& engine);
