#include "app/AssetsFolder.h"

#include "scenes/content/GameContent.h"

#include <system_error>

#ifdef AR_PACKAGED_ASSETS

// The build packages its assets into itself and mounts them at a folder of its own.
std::filesystem::path ResolveAssetsFolder(const std::string& requested, const char*) {
  return requested.empty() ? std::filesystem::path(AR_PACKAGED_ASSETS) : std::filesystem::path(requested);
}

#else

namespace {
// The program's own file. The link the kernel keeps names it wherever it was started from; the
// program's first argument is the fallback, as it was typed, resolved against the current folder.
std::filesystem::path ProgramPath(const char* programArgument) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self;
  return std::filesystem::absolute(programArgument, error);
}
}  // namespace

std::filesystem::path ResolveAssetsFolder(const std::string& requested, const char* programArgument) {
  if (!requested.empty()) return requested;
  return GameContent::AssetsFolderBeside(ProgramPath(programArgument));
}

#endif
