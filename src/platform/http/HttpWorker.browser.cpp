// The browser's downloads: the browser fetches (emscripten_fetch, an XMLHttpRequest underneath) and
// calls back on the main thread between frames, so no thread of ours is needed. The limits are the
// same as the desktop worker's: the connect time runs until the response's headers arrive, the total
// time until its last byte, and a body over the limit is abandoned as soon as it is seen to be larger.
// Redirects are followed by the browser, http and https only.
#include "platform/http/HttpWorker.h"

#include "platform/http/HttpTransfer.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <string>

// The browser's own reading of an address: one it cannot read would make the request throw.
EM_JS(int, IsReadableAddress, (const char* url), {
  try {
    new URL(UTF8ToString(url));
    return 1;
  } catch (e) {
    return 0;
  }
});

namespace {

// While a transfer runs it is looked at this often for a cancelled request.
constexpr double kCancelCheckMilliseconds = 100;
constexpr unsigned short kHeadersReceived = 2;

std::string Seconds(std::chrono::milliseconds limit) {
  const long long ms = limit.count();
  return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

// Transfers handed to the browser and not yet ended.
std::size_t unfinished = 0;

// One transfer while the browser runs it; it owns itself and goes when the transfer ends.
class Running {
public:
  static void Begin(std::shared_ptr<HttpTransfer> transfer) {
    ++unfinished;
    auto* running = new Running(std::move(transfer));
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // Both limits are ours (below): the browser's own timeout would not say which one was broken.
    attributes.timeoutMSecs = 0;
    attributes.userData = running;
    attributes.onsuccess = &Running::Ended;
    attributes.onerror = &Running::Ended;
    attributes.onprogress = &Running::Progressed;
    attributes.onreadystatechange = &Running::StateChanged;
    const HttpLimits& limits = running->transfer_->limits;
    running->connectTimer_ =
        emscripten_set_timeout(&Running::ConnectExpired, static_cast<double>(limits.connect.count()), running);
    running->totalTimer_ =
        emscripten_set_timeout(&Running::TotalExpired, static_cast<double>(limits.total.count()), running);
    running->cancelCheck_ = emscripten_set_interval(&Running::CheckCancelled, kCancelCheckMilliseconds, running);
    running->fetch_ = emscripten_fetch(&attributes, running->transfer_->url.c_str());
    if (running->fetch_ == nullptr) running->End("cannot start a download");
  }

private:
  explicit Running(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

  static Running& Of(void* user) { return *static_cast<Running*>(user); }
  static Running& Of(emscripten_fetch_t* fetch) { return Of(fetch->userData); }

  // The size the server announced for the body, or -1: the browser says 0 when it announced none.
  static long long AnnouncedBytes(const emscripten_fetch_t* fetch) {
    return fetch->totalBytes > 0 ? static_cast<long long>(fetch->totalBytes) : -1;
  }

  static void StateChanged(emscripten_fetch_t* fetch) {
    if (fetch->readyState >= kHeadersReceived) Of(fetch).connected_ = true;
  }

  static void Progressed(emscripten_fetch_t* fetch) {
    Running& running = Of(fetch);
    running.connected_ = true;
    const std::size_t limit = running.transfer_->limits.maxBodyBytes;
    // The announced size refuses a large body before it arrives; the count so far stops one that
    // came without a size.
    if (fetch->totalBytes > limit || fetch->dataOffset + fetch->numBytes > limit)
      running.End(running.transfer_->BodyTooLargeError(AnnouncedBytes(fetch)));
  }

  static void Ended(emscripten_fetch_t* fetch) {
    Running& running = Of(fetch);
    // Closing a transfer that has not finished reports it as failed; it has already been ended.
    if (running.ending_) return;
    HttpTransfer& transfer = *running.transfer_;
    const int status = fetch->status;
    transfer.status = status;
    if (status == 0) {
      // The browser says no more than that the request failed: refused, no such host, or a server
      // that sent no CORS headers for this page.
      running.End("cannot connect to " + transfer.url + " (or the server allows no requests from this page)");
      return;
    }
    if (fetch->numBytes > transfer.limits.maxBodyBytes) {
      running.End(transfer.BodyTooLargeError(AnnouncedBytes(fetch)));
      return;
    }
    // An error status keeps its body: servers explain themselves there.
    transfer.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    running.End(status >= 400 ? "HTTP status " + std::to_string(status) : std::string());
  }

  static void ConnectExpired(void* user) {
    Running& running = Of(user);
    running.connectTimer_ = 0;
    if (!running.connected_)
      running.End("no connection within " + Seconds(running.transfer_->limits.connect) + " to " +
                  running.transfer_->url);
  }

  static void TotalExpired(void* user) {
    Running& running = Of(user);
    running.totalTimer_ = 0;
    running.End("the download took longer than " + Seconds(running.transfer_->limits.total));
  }

  static void CheckCancelled(void* user) {
    Running& running = Of(user);
    if (running.transfer_->cancelled.load(std::memory_order_relaxed)) running.End("cancelled");
  }

  // Publishes the result, stops the browser's transfer and every timer, and deletes this. Only a
  // finished response fills in the body, so a broken transfer keeps none of what it brought.
  void End(std::string error) {
    ending_ = true;
    if (connectTimer_ != 0) emscripten_clear_timeout(connectTimer_);
    if (totalTimer_ != 0) emscripten_clear_timeout(totalTimer_);
    emscripten_clear_interval(cancelCheck_);
    if (fetch_ != nullptr) emscripten_fetch_close(fetch_);
    transfer_->Finish(std::move(error));
    --unfinished;
    delete this;
  }

  std::shared_ptr<HttpTransfer> transfer_;
  emscripten_fetch_t* fetch_ = nullptr;
  bool connected_ = false;
  bool ending_ = false;
  long connectTimer_ = 0;
  long totalTimer_ = 0;
  long cancelCheck_ = 0;
};

}  // namespace

class HttpWorker::Loop {};

HttpWorker& HttpWorker::Shared() {
  static HttpWorker worker;
  return worker;
}

bool HttpWorker::Idle() { return unfinished == 0; }

HttpWorker::HttpWorker() = default;

HttpWorker::~HttpWorker() = default;

void HttpWorker::Start(std::shared_ptr<HttpTransfer> transfer) {
  if (transfer->cancelled.load(std::memory_order_relaxed)) {
    transfer->Finish("cancelled");
    return;
  }
  if (!IsReadableAddress(transfer->url.c_str())) {
    transfer->Finish("'" + transfer->url + "' is not an address the browser can download");
    return;
  }
  Running::Begin(std::move(transfer));
}
