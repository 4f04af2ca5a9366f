#pragma once
// The one thread that runs every download of the process, on libcurl's multi interface. It is made
// with the first download and ends with the process; a transfer still running then ends as failed.
//
// The worker only ever touches the transfers handed to it: the result fields until it sets `done`,
// and it drops a transfer whose `cancelled` flag it finds set (checked several times a second).
#include <memory>

struct HttpTransfer;

class HttpWorker {
public:
  static HttpWorker& Shared();

  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  void Start(std::shared_ptr<HttpTransfer> transfer);

  // Whether no download is waiting or running. Headless runs step game time far faster than real time;
  // their frame waits (returns, to be called again) until this holds, so a download ends in the frame
  // after it was started, within its own time limits, and a scripted run repeats exactly.
  static bool Idle();

private:
  class Loop;
  HttpWorker();

  std::unique_ptr<Loop> loop_;
};
