#pragma once
// The settings.json the game ships with, loaded once for every test that takes its ids and links.
#include "scenes/content/GameSettings.h"

#include <filesystem>
#include <stdexcept>

inline const GameSettings& ShippedSettings() {
  static const GameSettings::LoadResult loaded =
      GameSettings::Load(AssetFiles(std::filesystem::path(AR_SOURCE_DIR) / "assets"));
  if (!loaded.settings) throw std::runtime_error("expected the shipped settings to pass: " + loaded.errors.front());
  return *loaded.settings;
}
