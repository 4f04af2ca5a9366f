#include "platform/os/DataFolder.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <system_error>

namespace {

std::string PreferenceFolder() {
  // SDL creates the folder itself and needs no SDL_Init for it.
  char* path = SDL_GetPrefPath("ZorvoGames", "AnimalRace");
  if (path == nullptr) {
    spdlog::error("no per-user data folder: {}", SDL_GetError());
    return {};
  }
  std::string folder(path);
  SDL_free(path);
  // SDL ends the path with a separator; the requested folders have none, so callers see one form.
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

}  // namespace

std::string ResolveDataFolder(const std::string& requested) {
  if (requested.empty()) return PreferenceFolder();
  std::error_code error;
  std::filesystem::create_directories(requested, error);
  if (!error && !std::filesystem::is_directory(requested, error))
    error = std::make_error_code(std::errc::not_a_directory);
  if (error) {
    spdlog::error("cannot use data folder {}: {}", requested, error.message());
    return {};
  }
  return requested;
}
