#pragma once
// Runs a test in a chosen local time zone (a POSIX TZ text) and puts the process's zone back after.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class ScopedZone {
public:
  explicit ScopedZone(const char* tz) {
    if (const char* current = std::getenv("TZ")) saved_ = current;
    Use(tz);
  }
  ~ScopedZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedZone(const ScopedZone&) = delete;
  ScopedZone& operator=(const ScopedZone&) = delete;

  void Use(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

private:
  std::optional<std::string> saved_;
};
