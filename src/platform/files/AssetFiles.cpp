#include "platform/files/AssetFiles.h"

#include <SDL.h>

#include <system_error>

namespace {

constexpr const char* kAssetsFolderName = "assets";

// The folder the program's file is in. SDL asks the system (wherever the program was started from);
// the first argument, as it was typed and resolved against the current folder, is the fallback.
std::filesystem::path ProgramFolder(const char* programArgument) {
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
  }
  std::error_code error;
  return std::filesystem::absolute(programArgument != nullptr ? programArgument : "", error).parent_path();
}

}  // namespace

std::filesystem::path AssetFiles::PackagedRoot(const char* programArgument) {
  return ProgramFolder(programArgument) / kAssetsFolderName;
}
