/*
 * Downloads documents from a test server, and from ports that refuse or stay silent, and checks
 * the status, body and error text each request ends with. HttpRequest::Get starts a transfer that
 * goes on by itself, so the tests wait for it, by polling or by running engine frames, before they
 * look at the outcome. A route must be served before the request for it is made. Requests that
 * cannot start, because of their address or an offline device, are finished as soon as Get
 * returns. Copies of a request share one transfer, which is cancelled when the last of them goes.
 */
#include "platform/http/HttpRequest.h"

#include "platform/http/HttpWorker.h"

#include "platform/http/HttpWait.h"
#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"
#include "platform/os/Device.h"
#include "support/EngineFixture.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(HttpRequestTest, AServedBodyArrivesWithItsStatusAndNoError) {
  TestHttpServer server;
  server.Serve("/doc.xml", "<ZorvoGames/>", 200, "text/xml");
  const HttpRequest request = HttpRequest::Get(server.Url("/doc.xml"));

  ASSERT_TRUE(WaitForDownload(request));
  EXPECT_EQ(request.Error(), "");
  EXPECT_TRUE(request.Succeeded());
  EXPECT_EQ(request.Status(), 200);
  EXPECT_EQ(request.Body(), "<ZorvoGames/>");
  EXPECT_EQ(request.Url(), server.Url("/doc.xml"));
}

// Headless frames wait for the worker to be idle, so a download ends in game time at once.
TEST(HttpRequestTest, WaitingForTheWorkerEndsEveryDownloadStartedBefore) {
  TestHttpServer server;
  server.Serve("/doc.xml", "<ZorvoGames/>");
  TestPort refusing(TestPort::Kind::refusing);
  const HttpRequest served = HttpRequest::Get(server.Url("/doc.xml"));
  const HttpRequest refused = HttpRequest::Get(refusing.Url("/doc.xml"));
  while (!HttpWorker::Idle()) std::this_thread::yield();
  // Idle speaks for the worker as a whole, so no request is waited for by name. One success and
  // one failure show that both kinds of ending count as done by then.
  EXPECT_TRUE(served.Done() && served.Succeeded())
      << "expected the served download finished, error '" << served.Error() << "'";
  EXPECT_TRUE(refused.Done() && !refused.Succeeded()) << "expected the refused download finished as failed";
}

TEST(HttpRequestTest, ABodyOfExactlyTheLimitIsKept) {
  TestHttpServer server;
  server.Serve("/full", std::string(1000, 'a'));
  // The last limit is the body's size in bytes, and it is inclusive: 1000 bytes pass a limit of
  // 1000.
  const HttpRequest request = HttpRequest::Get(server.Url("/full"), HttpLimits{10s, 20s, 1000});

  ASSERT_TRUE(WaitForDownload(request));
  EXPECT_EQ(request.Error(), "");
  EXPECT_EQ(request.Body().size(), 1000u);
}

struct FailureCase {
  const char* name;
  // 0 where no response came, as from the refusing and silent ports. The body over the limit still
  // has 200, as its status arrived before the transfer was given up.
  int expectedStatus;
  const char* errorPart;  // a piece of the error text that says what went wrong
};

class HttpFailureTest : public ::testing::TestWithParam<FailureCase> {
protected:
  HttpFailureTest() {
    server.Serve("/missing", "no such document", 404, "text/plain");
    server.Serve("/broken", "server trouble", 500, "text/plain");
    server.Serve("/large", std::string(2000, 'a'));
    server.ServeEndless("/endless");
  }

  // Turns a case's name into its address: two names stand for the ports that serve nothing, and
  // any other becomes a path on the server, so a new case needs a route of the same name in the
  // constructor.
  std::string UrlFor(const std::string& name) {
    if (name == "refused") return refusing.Url("/doc.xml");
    if (name == "silent") return silent.Url("/doc.xml");
    return server.Url("/" + name);
  }

  TestHttpServer server;
  TestPort refusing{TestPort::Kind::refusing};
  TestPort silent{TestPort::Kind::silent};
};

TEST_P(HttpFailureTest, EndsAsAFailedDownloadSayingWhy) {
  const FailureCase& failure = GetParam();
  // A short whole-transfer limit, so the silent server costs a fraction of a second; the body limit
  // is what the large and endless bodies break.
  const HttpRequest request = HttpRequest::Get(UrlFor(failure.name), HttpLimits{10s, 500ms, 1000});

  ASSERT_TRUE(WaitForDownload(request)) << "expected the request to end";
  EXPECT_FALSE(request.Succeeded());
  // A part of the text is enough: "onnect" matches it with a capital or a small c.
  EXPECT_NE(request.Error().find(failure.errorPart), std::string::npos)
      << "expected an error with '" << failure.errorPart << "', got '" << request.Error() << "'";
  EXPECT_EQ(request.Status(), failure.expectedStatus);
}

INSTANTIATE_TEST_SUITE_P(Failures, HttpFailureTest,
                         ::testing::Values(FailureCase{"missing", 404, "404"}, FailureCase{"broken", 500, "500"},
                                           FailureCase{"refused", 0, "onnect"}, FailureCase{"silent", 0, "timed out"},
                                           FailureCase{"large", 200,
                                                       "the body is 2000 bytes, larger than the limit of 1000 bytes"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HttpRequestTest, AnErrorStatusKeepsTheServersExplanationAndATransferFailureKeepsNoBody) {
  TestHttpServer server;
  server.Serve("/missing", "no such document", 404, "text/plain");
  server.Serve("/large", std::string(2000, 'a'));
  const HttpRequest missing = HttpRequest::Get(server.Url("/missing"));
  const HttpRequest large = HttpRequest::Get(server.Url("/large"), HttpLimits{10s, 20s, 1000});

  ASSERT_TRUE(WaitForDownload(missing));
  ASSERT_TRUE(WaitForDownload(large));
  // A 404 counts as a failure but its transfer was complete, so the server's text can still be
  // read.
  EXPECT_EQ(missing.Body(), "no such document");
  EXPECT_EQ(large.Body(), "") << "expected no part of a body over the limit to be kept";
}

TEST(HttpRequestTest, ABodyWithoutALengthIsAbandonedOnceItPassesTheLimitNotReadToTheEnd) {
  TestHttpServer server;
  server.ServeEndless("/endless");
  // No time limit to speak of: only the body limit can end this transfer.
  const HttpRequest request = HttpRequest::Get(server.Url("/endless"), HttpLimits{10s, 3600s, 200'000});

  ASSERT_TRUE(WaitForDownload(request)) << "expected the endless body to be broken off";
  // With no length announced the full size is unknown, so the message names only the limit, unlike
  // the 2000-byte case, which gives both numbers.
  EXPECT_NE(request.Error().find("larger than the limit of 200000 bytes"), std::string::npos)
      << "got '" << request.Error() << "'";
  EXPECT_EQ(request.Body(), "");
}

TEST(HttpRequestTest, OtherAddressesThanHttpAndHttpsFailAtOnceWithoutAnyTransfer) {
  TestHttpServer server;
  // The server's address without its scheme. Put behind the wrong schemes, it still leads to a
  // live server, so a transfer started by mistake would be recorded there. "httpx" catches a check
  // that only compares the first four letters.
  const std::string hostAndPath = server.Url("/doc.xml").substr(std::string("http://").size());
  for (const std::string& url :
       std::vector<std::string>{"", "ftp://" + hostAndPath, "file:///etc/hostname", hostAndPath,
                                "gopher://" + hostAndPath, "httpx://" + hostAndPath}) {
    const HttpRequest request = HttpRequest::Get(url);
    // Checked without waiting, so the refusal must happen inside Get.
    EXPECT_TRUE(request.Done()) << "expected '" << url << "' to fail at once";
    EXPECT_NE(request.Error().find("only http and https"), std::string::npos)
        << "for '" << url << "', got '" << request.Error() << "'";
    EXPECT_EQ(request.Body(), "");
  }
  EXPECT_TRUE(server.RequestedPaths().empty()) << "expected no request to reach the server";
}

TEST(HttpRequestTest, AnOfflineDeviceFailsEveryNewDownloadAtOnceUntilItIsOnlineAgain) {
  TestHttpServer server;
  server.Serve("/doc.xml", "ok");
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  const HttpRequest offline = HttpRequest::Get(server.Url("/doc.xml"));
  // The setting is shared by the whole process and is read when a download starts. Putting it back
  // here, before the ASSERT further down can leave the test, keeps later tests from running
  // offline.
  Device::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(offline.Done()) << "expected the offline download to fail at once";
  EXPECT_EQ(offline.Error(), "no internet connection");
  const HttpRequest online = HttpRequest::Get(server.Url("/doc.xml"));
  ASSERT_TRUE(WaitForDownload(online));
  EXPECT_EQ(online.Body(), "ok");
  EXPECT_EQ(server.RequestedPaths().size(), 1u) << "expected only the online download to reach the server";
}

TEST(HttpRequestTest, TheSchemeIsMatchedWithoutRegardToCase) {
  TestHttpServer server;
  server.Serve("/doc.xml", "ok");
  // Dropping the four letters of "http" leaves "://" and the rest, so only the case of the scheme
  // changes.
  const HttpRequest request = HttpRequest::Get("HTTP" + server.Url("/doc.xml").substr(4));

  ASSERT_TRUE(WaitForDownload(request));
  EXPECT_EQ(request.Error(), "");
  EXPECT_EQ(request.Body(), "ok");
}

TEST(HttpRequestTest, ARequestNeverMadeCountsAsFinishedAndFailed) {
  const HttpRequest none;
  // Counting as done lets code that waits for a default-made request go on instead of waiting
  // forever.
  EXPECT_TRUE(none.Done());
  EXPECT_FALSE(none.Succeeded());
  EXPECT_NE(none.Error(), "");
}

TEST(HttpRequestTest, LettingGoOfTheLastCopyCancelsTheTransfer) {
  TestHttpServer server;
  server.ServeEndless("/endless");
  // An hour and 1 GiB are far beyond what the test reaches, so letting go of the request is what
  // ends the transfer. The optional allows that in the middle of the test.
  std::optional<HttpRequest> request = HttpRequest::Get(server.Url("/endless"), HttpLimits{10s, 3600s, 1u << 30});
  std::optional<HttpRequest> copy = *request;
  // One deadline for both waits. The first holds on until the server has seen the request; a
  // cancel before that might leave it with no body to count as abandoned.
  const auto giveUp = std::chrono::steady_clock::now() + 60s;
  while (server.RequestedPaths().empty() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);

  request.reset();
  // Time for a wrongly cancelled transfer to be noticed by the server before the count is read.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(server.AbandonedBodies(), 0) << "expected a remaining copy to keep the transfer going";
  EXPECT_FALSE(copy->Done());

  copy.reset();
  while (server.AbandonedBodies() == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(server.AbandonedBodies(), 1) << "expected the server to see the client go away";
}

// A timed sequence that waits for a download and records what it found.
class Downloader : public Component {
public:
  // Must be set before the object becomes active, because OnCreate starts the download with
  // whatever stands here.
  std::string url;
  // Empty until the sequence resumes. A failed download also sets it, to an empty text, so having
  // a value means "resumed", not "succeeded".
  std::optional<std::string> body;
  std::int64_t resumedInFrame = -1;

  void OnCreate() override { StartSequence(Fetch()); }

private:
  Sequence Fetch() {
    // Lives in the sequence's own frame, which keeps the transfer going while the sequence is
    // suspended.
    const HttpRequest request = HttpRequest::Get(url);
    co_await request;
    body = request.Body();
    resumedInFrame = Time().FrameCount();
  }
};

class HttpAwaitTest : public EngineFixture {};

TEST_F(HttpAwaitTest, ASequenceResumesOnceItsDownloadHasFinished) {
  TestHttpServer server;
  server.Serve("/doc.xml", "payload");
  // Created inactive, so adding the component does not start the sequence; SetActive does that
  // once the address is set.
  SceneObject* object = engine.CreateObject("Downloader", nullptr, false);
  auto* downloader = object->AddComponent<Downloader>();
  downloader->url = server.Url("/doc.xml");
  object->SetActive(true);

  const auto giveUp = std::chrono::steady_clock::now() + 60s;
  // The download runs in real time while frames are simulated, so each round sleeps a millisecond
  // to let it get on.
  while (!downloader->body && std::chrono::steady_clock::now() < giveUp) {
    RunFrames(1);
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(downloader->body) << "expected the sequence to resume";
  EXPECT_EQ(*downloader->body, "payload");
  EXPECT_GE(downloader->resumedInFrame, 1) << "expected the sequence to resume in a frame's sequence pass";
}

TEST_F(HttpAwaitTest, AFinishedRequestDoesNotHoldTheSequenceAFrame) {
  SceneObject* object = engine.CreateObject("Downloader", nullptr, false);
  auto* downloader = object->AddComponent<Downloader>();
  downloader->url = "ftp://example.invalid/doc.xml";
  object->SetActive(true);

  // No frame has run since SetActive, so awaiting a finished request must not suspend at all. The
  // address fails for its scheme, before any host is looked up.
  ASSERT_TRUE(downloader->body) << "expected a request that failed at once to go straight on";
  EXPECT_EQ(downloader->resumedInFrame, 0);
}

}  // namespace
