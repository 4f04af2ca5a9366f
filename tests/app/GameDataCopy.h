#pragma once
// A copy of the shipped game data (assets/) in a test's folder, for the program's --assets: pointed at
// a test server, or given short or broken files on purpose.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

class GameDataCopy {
public:
  explicit GameDataCopy(std::filesystem::path folder) : path_(std::move(folder)) {
    std::filesystem::copy(std::filesystem::path(AR_SOURCE_DIR) / "assets", path_,
                          std::filesystem::copy_options::recursive);
  }

  const std::filesystem::path& Path() const { return path_; }

  nlohmann::json Read(const std::string& file) const { return nlohmann::json::parse(std::ifstream(path_ / file)); }
  void Write(const std::string& file, const nlohmann::json& value) const { WriteText(file, value.dump(2)); }
  void WriteText(const std::string& file, const std::string& text) const {
    std::ofstream(path_ / file, std::ios::binary | std::ios::trunc) << text;
  }

  // Where the boot fetches the remote configuration document from.
  void SetRemoteConfigUrl(const std::string& url) const {
    nlohmann::json settings = Read("settings.json");
    settings["remoteConfigUrl"] = url;
    Write("settings.json", settings);
  }

private:
  std::filesystem::path path_;
};
