#pragma once
// The boot scene "AdscriptScene", build position 0: the ad mediator with its persistent UI (loading
// page, privacy prompt, menu advertisement, exit page and the other popups, all kept alive with it)
// and the remote configuration reader, which hands the boot over to the menu scene.
#include "ads/AdScriptSettings.h"

#include <string>

class Engine;

class AdscriptScene {
public:
  static constexpr const char* kName = "AdscriptScene";
  static constexpr int kBuildIndex = 0;

  static void Register(Engine& engine, AdScriptSettings settings, std::string remoteConfigUrl);
  static void Build(Engine& engine, const AdScriptSettings& settings, const std::string& remoteConfigUrl);
};
