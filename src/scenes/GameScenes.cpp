#include "scenes/GameScenes.h"

#include "ads/AdScriptSettings.h"
#include "platform/object/Engine.h"
#include "promo/RemoteConfigAddress.h"
#include "scenes/builders/AdscriptScene.h"
#include "scenes/builders/InGameScene.h"
#include "scenes/builders/MenuScene.h"

#include <spdlog/spdlog.h>

void RegisterGameScenes(Engine& engine, std::shared_ptr<const GameContent> content,
                        const std::filesystem::path& assetsFolder, const std::string& remoteConfigUrl) {
  const std::filesystem::path settingsFile = assetsFolder / RemoteConfigAddress::kSettingsFile;
  AdScriptSettingsRead ads = ReadAdScriptSettings(settingsFile);
  for (const std::string& error : ads.errors) spdlog::error("{}", error);
  RemoteConfigAddress remote =
      remoteConfigUrl.empty() ? RemoteConfigAddress::Read(settingsFile) : RemoteConfigAddress{remoteConfigUrl, {}};
  if (!remote.error.empty()) spdlog::error("{}", remote.error);
  AdscriptScene::Register(engine, std::move(ads.settings), std::move(remote.url));
  MenuScene::Register(engine, content);
  InGameScene::Register(engine, std::move(content));
}
