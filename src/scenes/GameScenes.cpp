/*
 * Picks the ad settings and the configuration address out of the game data, then hands each
 * scene's registration what it needs.
 */
#include "scenes/GameScenes.h"

#include "platform/object/Engine.h"
#include "scenes/builders/AdscriptScene.h"
#include "scenes/builders/InGameScene.h"
#include "scenes/builders/MenuScene.h"
#include "scenes/content/GameContent.h"

void RegisterGameScenes(Engine& engine, std::shared_ptr<const GameContent> content,
                        const std::string& remoteConfigUrl) {
  AdScriptSettings ads;
  std::string address = remoteConfigUrl;
  if (content) {
    ads = content->Settings().ads;
    if (address.empty()) address = content->Settings().remoteConfigUrl;
  }
  AdscriptScene::Register(engine, std::move(ads), std::move(address));
  MenuScene::Register(engine, content);
  // Gives the pointer away, so it stays last: the reads and the copy above still need it.
  InGameScene::Register(engine, std::move(content));
}
