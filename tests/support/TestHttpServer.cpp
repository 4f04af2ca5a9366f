/*
 * Runs a real HTTP server on a background thread and answers from a table of replies that the test
 * fills in by path. The test thread writes the table and reads the request log under one mutex,
 * while the stop flag and the count of broken-off bodies are atomics. Construction returns after
 * waiting for the server to listen, and destruction raises the stop flag before stopping and
 * joining. Separately, bare sockets provide ports that refuse connections or never answer.
 */
#include "support/TestHttpServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

// Filled by position in the Serve functions, so the order of the fields matters. An endless reply
// ignores body and contentType.
struct Reply {
  std::string body;
  int status = 200;
  std::string contentType;
  bool endless = false;
  std::chrono::milliseconds delay{0};
};

}  // namespace

struct TestHttpServer::State {
  httplib::Server server;
  int port = 0;
  std::thread thread;
  mutable std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::vector<std::string> requested;
  std::atomic<int> abandoned{0};
  std::atomic<bool> stopping{false};

  // Runs on the server's threads. The path is logged before the lookup, so requests answered with
  // 404 are recorded too. The reply is copied out so that the lock is released before any delay or
  // sending; a slow answer then holds up neither other requests nor the test.
  void Answer(const httplib::Request& request, httplib::Response& response) {
    Reply reply;
    {
      std::lock_guard lock(mutex);
      requested.push_back(request.path);
      const auto found = replies.find(request.path);
      if (found == replies.end()) {
        response.status = 404;
        response.set_content("not here", "text/plain");
        return;
      }
      reply = found->second;
    }
    // In short steps, so stopping the server is not held up by a slow answer.
    for (auto waitUntil = std::chrono::steady_clock::now() + reply.delay;
         !stopping && std::chrono::steady_clock::now() < waitUntil;)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    response.status = reply.status;
    if (!reply.endless) {
      response.set_content(reply.body, reply.contentType);
      return;
    }
    response.set_chunked_content_provider("application/octet-stream", [this](std::size_t, httplib::DataSink& sink) {
      static const std::string chunk(64 * 1024, 'x');
      // Tested before the write, so a body ended here by shutdown is not counted as abandoned by
      // its client. Returning false ends the transfer.
      if (stopping) return false;
      if (!sink.write(chunk.data(), chunk.size())) {
        ++abandoned;
        return false;
      }
      return true;
    });
  }
};

TestHttpServer::TestHttpServer() : state_(std::make_unique<State>()) {
  state_->server.Get(".*", [state = state_.get()](const httplib::Request& request, httplib::Response& response) {
    state->Answer(request, response);
  });
  // Binding comes before the thread starts, so the port is known to Url() and a failure can throw
  // while there is no thread to join.
  state_->port = state_->server.bind_to_any_port("127.0.0.1");
  if (state_->port <= 0) throw std::runtime_error("the test server cannot bind a port");
  // One request per connection: a client keeping its connection open would hold the server's worker
  // (and so the end of the test) for the whole keep-alive time.
  state_->server.set_keep_alive_max_count(1);
  state_->thread = std::thread([state = state_.get()] { state->server.listen_after_bind(); });
  // Stopping a server that has not started listening yet would not stop it.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!state_->server.is_running() && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestHttpServer::~TestHttpServer() {
  // Raised first so that delayed answers leave their wait within about 10 ms and endless bodies
  // end at their next chunk. The join must finish before the state is freed, since the thread and
  // the handler hold plain pointers to it.
  state_->stopping = true;
  state_->server.stop();
  state_->thread.join();
}

// Replaces any earlier reply for the path. A request already being answered keeps the copy it
// took.
void TestHttpServer::Serve(const std::string& path, std::string body, int status, std::string contentType) {
  std::lock_guard lock(state_->mutex);
  state_->replies[path] = Reply{std::move(body), status, std::move(contentType), false, {}};
}

void TestHttpServer::ServeAfter(std::chrono::milliseconds delay, const std::string& path, std::string body,
                                std::string contentType) {
  std::lock_guard lock(state_->mutex);
  state_->replies[path] = Reply{std::move(body), 200, std::move(contentType), false, delay};
}

void TestHttpServer::ServeEndless(const std::string& path) {
  std::lock_guard lock(state_->mutex);
  state_->replies[path] = Reply{{}, 200, {}, true, {}};
}

// The path is appended straight after the port, so it has to begin with a slash.
std::string TestHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + std::string(path);
}

std::vector<std::string> TestHttpServer::RequestedPaths() const {
  std::lock_guard lock(state_->mutex);
  return state_->requested;
}

// Goes up when a write fails, which can be a little after the client has gone.
int TestHttpServer::AbandonedBodies() const { return state_->abandoned; }

TestPort::TestPort(Kind kind) {
  socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at zero, which asks the system for a free one; getsockname then reads back
  // which it chose. For a silent port, listen alone lets the system complete connections into the
  // queue, and as nothing accepts them the client waits for an answer.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  // A bound port nobody listens on refuses connections, and no other test can take it meanwhile.
  if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      (kind == Kind::silent && ::listen(socket_, 16) != 0))
    throw std::runtime_error("the test port cannot be set up");
  port_ = ntohs(address.sin_port);
}

TestPort::~TestPort() {
  if (socket_ >= 0) ::close(socket_);
}

std::string TestPort::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}
