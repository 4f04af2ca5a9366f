#pragma once
// What the main thread and the download worker share about one transfer. The worker fills in the
// result and then sets `done`; from then on it never touches the result again, so the main thread
// reads it without a lock once it has seen `done`.
#include "platform/http/HttpLimits.h"

#include <atomic>
#include <string>

struct HttpTransfer {
  HttpTransfer(std::string address, HttpLimits transferLimits) : url(std::move(address)), limits(transferLimits) {}

  const std::string url;
  const HttpLimits limits;

  // The result: written by the worker before `done`, read by the main thread after it.
  int status = 0;
  std::string body;
  std::string error;

  std::atomic<bool> done{false};
  // Set by the main thread when nobody wants the result any more; the worker drops the transfer.
  std::atomic<bool> cancelled{false};

  // Publishes the result; nothing of it is touched afterwards.
  void Finish(std::string failure) {
    error = std::move(failure);
    done.store(true, std::memory_order_release);
  }
  // With the size the server announced, when it did (else negative); a body sent without one is known
  // to be larger only.
  std::string BodyTooLargeError(long long announcedBytes) const {
    const std::string limit = "larger than the limit of " + std::to_string(limits.maxBodyBytes) + " bytes";
    if (announcedBytes < 0) return "the body is " + limit;
    return "the body is " + std::to_string(announcedBytes) + " bytes, " + limit;
  }
};
