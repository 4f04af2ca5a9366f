/*
 * Lets scripts change the device's state and read back what the game asked of it. The commands
 * write to the engine or to Device's static state; the dump sections read the lists that Device
 * and the ShareSheet keep for the run.
 */
#include "platform/os/DeviceAutomation.h"

#include "platform/automation/Automation.h"
#include "platform/object/Engine.h"
#include "platform/os/Device.h"
#include "platform/os/ShareSheet.h"

namespace {

ScriptCommand AppCommand(Engine& engine) {
  ScriptCommand command;
  command.usage = "app pause|resume";
  command.minArgs = command.maxArgs = 1;
  command.check = [](const ScriptArgs& args) { return CheckChoice(args[0], {"pause", "resume"}); };
  command.run = [&engine](const ScriptArgs& args) -> ScriptWait {
    // Any word but "pause" resumes, so the two-word choice rests on the check above.
    engine.SetApplicationPaused(args[0] == "pause");
    return nullptr;
  };
  return command;
}

ScriptCommand NetCommand() {
  ScriptCommand command;
  command.usage = "net online|offline";
  command.minArgs = command.maxArgs = 1;
  command.check = [](const ScriptArgs& args) { return CheckChoice(args[0], {"online", "offline"}); };
  command.run = [](const ScriptArgs& args) -> ScriptWait {
    // Online means the local network; no word here selects the carrier network.
    Device::SetInternetReachability(args[0] == "online" ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                        : NetworkReachability::NotReachable);
    return nullptr;
  };
  return command;
}

nlohmann::json LinksSection() {
  nlohmann::json refused = nlohmann::json::array();
  for (const Device::RefusedUrl& link : Device::RefusedUrls())
    refused.push_back({{"url", link.url}, {"reason", link.reason}});
  return {{"opened", Device::OpenedUrls()}, {"refused", refused}};
}

// Requests whose action the sheet does not take are listed too, and an extra the intent lacks
// comes out as an empty string, so each entry has all four keys.
nlohmann::json SharesSection(const ShareSheet& sheet) {
  nlohmann::json shares = nlohmann::json::array();
  for (const Intent& intent : sheet.Started())
    shares.push_back({{"action", intent.action},
                      {"type", intent.type},
                      {"subject", intent.Extra(Intent::EXTRA_SUBJECT)},
                      {"text", intent.Extra(Intent::EXTRA_TEXT)}});
  return shares;
}

}  // namespace

void AddDeviceAutomation(Automation& automation, Engine& engine) {
  automation.Commands().Add("app", AppCommand(engine));
  automation.Commands().Add("net", NetCommand());
  automation.AddDumpSection("links", LinksSection);
  // The sheet is looked up at each dump, so the captured engine must outlive the section.
  automation.AddDumpSection("shares", [&engine] { return SharesSection(ShareSheet::Of(engine)); });
}
