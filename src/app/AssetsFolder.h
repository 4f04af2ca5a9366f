#pragma once
// Where the program reads its game data: the folder asked for on the command line, or the assets
// folder the build puts beside the program (in the browser, the folder its packaged assets are
// mounted at).
#include <filesystem>
#include <string>

std::filesystem::path ResolveAssetsFolder(const std::string& requested, const char* programArgument);
