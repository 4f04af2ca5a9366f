#include "platform/http/HttpWorker.h"

#include "platform/http/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// While transfers run the worker looks at least this often for cancelled ones.
constexpr int kCancelCheckMilliseconds = 100;
constexpr long kMaxRedirects = 5;
constexpr const char* kShutDown = "the download service has shut down";

// One transfer on the worker's side: the curl handle and what the callbacks learn.
struct Running {
  std::shared_ptr<HttpTransfer> transfer;
  CURL* easy = nullptr;
  bool bodyTooLarge = false;
  // The size the server announced for the body (of the last response, after redirects), or -1.
  curl_off_t announcedBytes = -1;
  char errorText[CURL_ERROR_SIZE] = {};
};

// Notes the announced body size: curl refuses a body announced over the limit before it keeps the
// size where its transfer information would show it.
std::size_t TakeHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& running = *static_cast<Running*>(user);
  const std::string_view line(data, size * count);
  constexpr std::string_view kLength = "content-length:";
  if (line.size() > kLength.size() &&
      std::equal(kLength.begin(), kLength.end(), line.begin(),
                 [](char expected, char c) { return std::tolower(static_cast<unsigned char>(c)) == expected; })) {
    curl_off_t bytes = 0;
    const std::size_t start = line.find_first_not_of(' ', kLength.size());
    const std::string_view value = start == std::string_view::npos ? std::string_view() : line.substr(start);
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bytes);
    running.announcedBytes = error == std::errc() && end != value.data() ? bytes : -1;
  } else if (line.starts_with("HTTP/")) {
    running.announcedBytes = -1;
  }
  return size * count;
}

std::size_t TakeBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& running = *static_cast<Running*>(user);
  const std::size_t bytes = size * count;
  HttpTransfer& transfer = *running.transfer;
  if (transfer.cancelled.load(std::memory_order_relaxed)) return 0;
  // Stop here rather than keep a body that will be thrown away: the transfer ends with a write error.
  if (transfer.body.size() + bytes > transfer.limits.maxBodyBytes) {
    running.bodyTooLarge = true;
    return 0;
  }
  // Room for the whole body at once when its size was announced: growing by doubling would hold up to
  // twice a large body.
  if (transfer.body.empty() && running.announcedBytes > 0 &&
      static_cast<std::size_t>(running.announcedBytes) <= transfer.limits.maxBodyBytes)
    transfer.body.reserve(static_cast<std::size_t>(running.announcedBytes));
  transfer.body.append(data, bytes);
  return bytes;
}

}  // namespace

class HttpWorker::Loop {
public:
  Loop() : multi_(curl_multi_init()), thread_([this] { Run(); }) {}

  ~Loop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    Wake();
    thread_.join();
    curl_multi_cleanup(multi_);
  }

  void Start(std::shared_ptr<HttpTransfer> transfer) {
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(transfer));
      ++unsettled_;
    }
    Wake();
  }

  bool Idle() {
    std::lock_guard lock(mutex_);
    return unsettled_ == 0;
  }

private:
  // One transfer has left the worker, finished or dropped.
  void Settle() {
    std::lock_guard lock(mutex_);
    --unsettled_;
  }

  void Wake() {
    idle_.notify_one();
    curl_multi_wakeup(multi_);
  }

  void Run() {
    std::vector<std::shared_ptr<HttpTransfer>> arrived;
    while (true) {
      {
        std::unique_lock lock(mutex_);
        if (running_.empty()) idle_.wait(lock, [this] { return stopping_ || !incoming_.empty(); });
        if (stopping_) break;
        arrived.swap(incoming_);
      }
      for (auto& transfer : arrived) Begin(std::move(transfer));
      arrived.clear();
      DropCancelled();
      int stillRunning = 0;
      curl_multi_perform(multi_, &stillRunning);
      CollectFinished();
      if (!running_.empty()) curl_multi_poll(multi_, nullptr, 0, kCancelCheckMilliseconds, nullptr);
    }
    for (auto& transfer : incoming_) {
      transfer->Finish(kShutDown);
      Settle();
    }
    while (!running_.empty()) {
      running_.back()->transfer->body.clear();
      End(running_.size() - 1, kShutDown);
    }
  }

  void Begin(std::shared_ptr<HttpTransfer> transfer) {
    if (transfer->cancelled.load(std::memory_order_relaxed)) {
      Settle();
      return;
    }
    auto running = std::make_unique<Running>();
    running->transfer = std::move(transfer);
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
      running->transfer->Finish("cannot start a download");
      Settle();
      return;
    }
    running->easy = easy;
    const HttpTransfer& settings = *running->transfer;
    curl_easy_setopt(easy, CURLOPT_URL, settings.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.limits.connect.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.limits.total.count()));
    // A body announced larger than the limit is refused before any of it arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, TakeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, running.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, TakeHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, running.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, running->errorText);
    // Signals cannot reach the right thread; time limits work without them.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "AnimalRace/1.0");
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
      curl_easy_cleanup(easy);
      running->transfer->Finish("cannot start a download");
      Settle();
      return;
    }
    running_.push_back(std::move(running));
  }

  void DropCancelled() {
    for (std::size_t i = running_.size(); i-- > 0;)
      if (running_[i]->transfer->cancelled.load(std::memory_order_relaxed)) End(i, "cancelled");
  }

  void CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      for (std::size_t i = 0; i < running_.size(); ++i) {
        if (running_[i]->easy != message->easy_handle) continue;
        End(i, ErrorOf(*running_[i], message->data.result));
        break;
      }
    }
  }

  static std::string ErrorOf(Running& running, CURLcode result) {
    HttpTransfer& transfer = *running.transfer;
    long status = 0;
    curl_easy_getinfo(running.easy, CURLINFO_RESPONSE_CODE, &status);
    transfer.status = static_cast<int>(status);
    if (result == CURLE_OK) {
      // An error status keeps its body: servers explain themselves there.
      return status >= 400 ? "HTTP status " + std::to_string(status) : std::string();
    }
    // A broken transfer keeps none of what it brought.
    transfer.body.clear();
    if (running.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED)
      return transfer.BodyTooLargeError(running.announcedBytes);
    return running.errorText[0] != '\0' ? std::string(running.errorText) : curl_easy_strerror(result);
  }

  // Takes the transfer at `index` out of the multi handle and publishes its result.
  void End(std::size_t index, std::string error) {
    std::unique_ptr<Running> running = std::move(running_[index]);
    running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(index));
    curl_multi_remove_handle(multi_, running->easy);
    curl_easy_cleanup(running->easy);
    running->transfer->Finish(std::move(error));
    Settle();
  }

  CURLM* multi_;
  std::vector<std::unique_ptr<Running>> running_;
  std::mutex mutex_;
  std::condition_variable idle_;
  // Transfers handed over and not yet finished or dropped; the worker is idle with none.
  std::size_t unsettled_ = 0;
  std::vector<std::shared_ptr<HttpTransfer>> incoming_;
  bool stopping_ = false;
  std::thread thread_;
};

namespace {
std::atomic<bool> workerMade{false};
}

HttpWorker& HttpWorker::Shared() {
  static HttpWorker worker;
  workerMade.store(true);
  return worker;
}

bool HttpWorker::Idle() {
  // No worker yet means no download was ever started.
  return !workerMade.load() || Shared().loop_->Idle();
}

HttpWorker::HttpWorker() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  loop_ = std::make_unique<Loop>();
}

HttpWorker::~HttpWorker() {
  loop_.reset();
  curl_global_cleanup();
}

void HttpWorker::Start(std::shared_ptr<HttpTransfer> transfer) { loop_->Start(std::move(transfer)); }
