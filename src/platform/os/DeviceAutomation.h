#pragma once
// The device's part of automation scripts:
//   app pause|resume      the application goes to the background and back, as when the window loses
//                         and regains the focus
//   net online|offline    every network reachable, or none
// and the dump sections "links" ("opened": the links handed to the device, oldest first; "refused":
// the links refused, each with "url" and "reason") and "shares" (every share request: "action",
// "type", "subject", "text").
class Automation;
class Engine;

void AddDeviceAutomation(Automation& automation, Engine& engine);
