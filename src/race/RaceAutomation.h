#pragma once
// The race's part of automation scripts:
//   hold / letgo        press and release the race control, through the keyboard's race key
//   autoplay on|off     the timing bot (RaceAutopilot) plays the player's animal
//   resume grant        a rewarded video pays its reward: the crashed animal is put back at its save
//                       point if the resume was asked for (ResumeVideoButton) within the last 2 s
//   await result [T]    wait until the result panel shows, at most T seconds (default 300)
// and the dump section "race".
class Automation;
class Engine;

void AddRaceAutomation(Automation& automation, Engine& engine);
