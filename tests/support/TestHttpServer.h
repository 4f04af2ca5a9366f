#pragma once
// An HTTP server inside the test process, on 127.0.0.1 at a free port, serving what the test gives it
// and recording the paths asked for. Paths it was not given answer 404.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TestHttpServer {
public:
  TestHttpServer();
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  void Serve(const std::string& path, std::string body, int status = 200,
             std::string contentType = "application/octet-stream");
  // Answers `path` only once `delay` has passed since the request came in.
  void ServeAfter(std::chrono::milliseconds delay, const std::string& path, std::string body,
                  std::string contentType = "application/octet-stream");
  // A body without a length that never ends, sent in 64 KiB chunks until the client goes away.
  void ServeEndless(const std::string& path);

  std::string Url(std::string_view path) const;
  // Every path asked for so far, in the order the requests came in.
  std::vector<std::string> RequestedPaths() const;
  // How many endless bodies were broken off by their client.
  int AbandonedBodies() const;

private:
  struct State;
  std::unique_ptr<State> state_;
};

// Ports for the connections that go wrong: one where nothing listens (connections are refused) and one
// that accepts connections into its queue but never reads or answers.
class TestPort {
public:
  enum class Kind { refusing, silent };
  explicit TestPort(Kind kind);
  ~TestPort();
  TestPort(const TestPort&) = delete;
  TestPort& operator=(const TestPort&) = delete;

  std::string Url(std::string_view path) const;

private:
  int socket_ = -1;
  int port_ = 0;
};
