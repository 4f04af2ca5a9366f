/*
 * Fetches or loads the text behind a source and has the report built from it, blocking the caller
 * until the download or file read is over. Only a failure to get the text leaves the report empty.
 */
#include "promo/AdsetupSource.h"

#include "platform/files/FileRead.h"
#include "platform/http/HttpRequest.h"
#include "promo/AdsetupLimits.h"

#include <chrono>
#include <thread>

namespace {
constexpr auto kPollEvery = std::chrono::milliseconds(10);

bool IsAddress(const std::string& source) { return source.starts_with("http://") || source.starts_with("https://"); }
}  // namespace

AdsetupSourceRead ReadAdsetupSource(const std::string& source) {
  if (IsAddress(source)) {
    const HttpRequest request = HttpRequest::Get(source, kAdsetupDocumentLimits);
    while (!request.Done()) std::this_thread::sleep_for(kPollEvery);
    // The bare error goes out beside the worded one.
    if (!request.Succeeded())
      return {std::nullopt, "the download of '" + source + "' failed: " + request.Error(), request.Error()};
    return {AdsetupReport::OfText(request.Body()), {}, {}};
  }
  const FileRead file = ReadWholeFile(source);
  if (!file.Ok()) return {std::nullopt, "the document " + file.reason, {}};
  return {AdsetupReport::OfText(file.bytes), {}, {}};
}
