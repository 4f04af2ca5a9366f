/*
 * Starts a download and gives the main thread its view of the result. `Get` either fails the
 * transfer on the spot or hands it to the shared worker, and wraps it in a `Ticket` that copies of
 * the request share. Status, body and error text are read through `Finished`, which yields the
 * transfer only once `done` is set.
 */
#include "platform/http/HttpRequest.h"

#include "platform/http/HttpTransfer.h"
#include "platform/http/HttpWorker.h"
#include "platform/os/Device.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

const std::string kNoRequest = "no download was started";
// The accessors return references, so their fallback texts must outlive the call.
const std::string kEmpty;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

bool HasWebScheme(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

}  // namespace

// The main thread's hold on a transfer: when the last copy of the request lets go, the worker is told
// to drop it.
class HttpRequest::Ticket {
public:
  explicit Ticket(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}
  // Relaxed order is enough because the flag announces no other data. The worker has its own
  // shared pointer, so the transfer outlives the ticket while it is in use there.
  ~Ticket() { transfer_->cancelled.store(true, std::memory_order_relaxed); }
  Ticket(const Ticket&) = delete;
  Ticket& operator=(const Ticket&) = delete;

  const std::shared_ptr<HttpTransfer>& Transfer() const { return transfer_; }

private:
  std::shared_ptr<HttpTransfer> transfer_;
};

HttpRequest HttpRequest::Get(std::string url, HttpLimits limits) {
  auto transfer = std::make_shared<HttpTransfer>(std::move(url), limits);
  if (!HasWebScheme(transfer->url)) {
    transfer->error = "only http and https addresses can be downloaded, not '" + transfer->url + "'";
    // The error is written before `done`, the order the worker keeps too. The request is finished
    // when `Get` returns, without the worker being made.
    transfer->done.store(true, std::memory_order_release);
  } else if (Device::InternetReachability() == NetworkReachability::NotReachable) {
    transfer->error = "no internet connection";
    transfer->done.store(true, std::memory_order_release);
  } else {
    HttpWorker::Shared().Start(transfer);
  }
  return HttpRequest(std::make_shared<Ticket>(std::move(transfer)));
}

const HttpTransfer* HttpRequest::Finished() const {
  if (!ticket_) return nullptr;
  const HttpTransfer& transfer = *ticket_->Transfer();
  // The acquire pairs with the release store of `done`, which makes the result fields written
  // before it visible here.
  return transfer.done.load(std::memory_order_acquire) ? &transfer : nullptr;
}

const std::string& HttpRequest::Url() const { return ticket_ ? ticket_->Transfer()->url : kEmpty; }

// Without a ticket there is nothing to wait for, so a loop polling an empty request ends at once.
bool HttpRequest::Done() const { return !ticket_ || Finished() != nullptr; }

const std::string& HttpRequest::Error() const {
  if (!ticket_) return kNoRequest;
  const HttpTransfer* finished = Finished();
  return finished ? finished->error : kEmpty;
}

int HttpRequest::Status() const {
  const HttpTransfer* finished = Finished();
  return finished ? finished->status : 0;
}

const std::string& HttpRequest::Body() const {
  const HttpTransfer* finished = Finished();
  return finished ? finished->body : kEmpty;
}

Until HttpRequest::operator co_await() const {
  // The sequence holds the request until it resumes, so the transfer is not cancelled under it.
  return Until([request = *this] { return request.Done(); });
}
