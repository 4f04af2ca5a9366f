#pragma once
// A fresh folder under the system's temporary folder, named after the running test so parallel test
// processes never share one, and removed with everything in it at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

class TempFolder {
public:
  TempFolder() : path_(UniquePath()) { std::filesystem::create_directories(path_); }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
  static std::filesystem::path UniquePath() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("animal-race-") + test->test_suite_name() + "." + test->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(std::random_device{}()));
  }

  std::filesystem::path path_;
};
