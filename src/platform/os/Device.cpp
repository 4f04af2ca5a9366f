#include "platform/os/Device.h"

#include <spdlog/spdlog.h>

void Device::OpenURL(const std::string& url) {
  spdlog::info("Opening link {}", url);
  openedUrls_.push_back(url);
}
