#include "platform/files/AssetFiles.h"

#include <system_error>

#ifdef AR_PACKAGED_ASSETS

// The build packages its assets into itself and mounts them at a folder of its own.
std::filesystem::path AssetFiles::PackagedRoot(const char*) { return AR_PACKAGED_ASSETS; }

#else

namespace {

constexpr const char* kAssetsFolderName = "assets";

// The folder the program's file is in. The link the kernel keeps names the program wherever it was
// started from (and asks for no library, so a headless run loads no SDL); the first argument, as it
// was typed and resolved against the current folder, is the fallback.
std::filesystem::path ProgramFolder(const char* programArgument) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self.parent_path();
  return std::filesystem::absolute(programArgument != nullptr ? programArgument : "", error).parent_path();
}

}  // namespace

std::filesystem::path AssetFiles::PackagedRoot(const char* programArgument) {
  return ProgramFolder(programArgument) / kAssetsFolderName;
}

#endif
