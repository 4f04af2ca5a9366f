#pragma once
// How long a download may take and how much it may bring. A transfer that breaks a limit ends as a
// failed download with an error text saying which.
#include <chrono>
#include <cstddef>

struct HttpLimits {
  // Until the server has accepted the connection (name lookup and TLS included).
  std::chrono::milliseconds connect{10'000};
  // The whole transfer, from the start to the last byte of the body.
  std::chrono::milliseconds total{20'000};
  // A larger body is abandoned as soon as it is seen to be larger, never kept whole.
  std::size_t maxBodyBytes = 1024 * 1024;
};
