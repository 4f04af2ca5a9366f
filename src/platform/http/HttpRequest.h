#pragma once
// An HTTP GET running in the background. The main thread starts it, polls `Done()` (or awaits it in a
// timed sequence: `co_await request;`) and then reads the status, the body or the error text.
//
// Copies share one transfer; it is cancelled when the last copy goes away. Only http and https
// addresses are fetched: any other address fails at once, and so does any request while the device
// has no internet connection. A request made with no address at all
// (default-constructed) counts as a finished, failed one.
#include "platform/http/HttpLimits.h"
#include "platform/time/Sequence.h"

#include <memory>
#include <string>

struct HttpTransfer;

class HttpRequest {
public:
  HttpRequest() = default;
  static HttpRequest Get(std::string url, HttpLimits limits = {});

  const std::string& Url() const;
  // Finished, successfully or not. The accessors below read the result only once this is true.
  bool Done() const;
  // Empty after a successful download and while running; otherwise what went wrong (offline, no connection,
  // time limit, a body over the limit, an HTTP status of 400 or more, an unsupported address).
  const std::string& Error() const;
  bool Succeeded() const { return Done() && Error().empty(); }
  // The HTTP status of the response, or 0 when none came.
  int Status() const;
  // The body of the response; empty after a failure other than an HTTP error status.
  const std::string& Body() const;

  // Waits in a timed sequence until the request has finished; resumes at once if it already has.
  Until operator co_await() const;

private:
  class Ticket;
  explicit HttpRequest(std::shared_ptr<Ticket> ticket) : ticket_(std::move(ticket)) {}
  const HttpTransfer* Finished() const;

  std::shared_ptr<Ticket> ticket_;
};
