/*
 * Runs one table of links through the policy and then through Device::OpenURL, so both are held to
 * the same expectations. The policy test compares the reason for each refusal. The device test
 * expects allowed links in the opened list, and refused ones in a separate list with the policy's
 * reason and one warning each. Device's lists are static, so that test counts from the sizes it
 * finds at its start.
 */
#include "platform/os/UrlPolicy.h"

#include "platform/log/LogCapture.h"
#include "platform/os/DesktopSession.h"
#include "platform/os/Device.h"

#include <gtest/gtest.h>

namespace {

// One link and what the policy must say about it. The reason is matched as a part of the full
// text, so the wording around it can change without touching the table.
struct LinkCase {
  std::string link;
  // Empty: allowed. Otherwise a part of the reason.
  std::string refusal;
};

// Web and store pages go through exactly as written: nothing in a link is a command, so what a shell
// would act on stays text inside an allowed link.
const LinkCase kLinks[] = {
    {"https://play.google.com/store/apps/details?id=com.zorvogames.animalrace", ""},
    {"http://127.0.0.1:8765/AdsetupXML.xml", ""},
    {"market://details?id=com.zorvogames.horsejump", ""},
    {"market://search?q=pub:Zorvo+Games", ""},
    {"itms-apps://itunes.apple.com/app/id1234567", ""},
    {"HTTPS://EXAMPLE.COM/", ""},
    {"https://x/$(rm%20-rf%20~)", ""},
    {"https://x/a;b|c&d`id`>e", ""},
    {"", "empty"},
    {"javascript:alert(1)", "scheme 'javascript:'"},
    {"JaVaScRiPt:alert(document.cookie)", "scheme 'javascript:'"},
    {"file:///etc/passwd", "scheme 'file:'"},
    {"data:text/html,<script>alert(1)</script>", "scheme 'data:'"},
    {"intent://scan/#Intent;scheme=zxing;end", "scheme 'intent:'"},
    {"https://x/$(rm -rf ~)", "whitespace"},
    {" https://x/", "whitespace"},
    {"; rm -rf ~", "whitespace"},
    {";rm${IFS}-rf${IFS}~", "no scheme"},
    {"`reboot`", "no scheme"},
    {"www.example.com", "no scheme"},
    {"1http://x", "no scheme"},
    {"https://x/\n", "control character"},
    {"https://x/\tq", "control character"},
    {std::string("https://x/a\0b", 13), "control character"},
    {"https://x/\x7f", "control character"},
    {"https://example.com/caf\xc3\xa9", "outside ASCII"},
    {"https:", "no host"},
    {"https:x", "no host"},
    {"https:///path", "no host"},
    {"market:details?id=x", "no host"},
};

// Quotes a link for failure messages, with control characters spelled out so that a newline or
// escape sequence cannot garble the test output.
std::string Shown(const std::string& link) { return "'" + UrlPolicy::Printable(link) + "'"; }

// A link can break several rules at once, and the table fixes which one must be named. For
// example, "; rm -rf ~" has no scheme either, yet its reason has to mention whitespace.
TEST(UrlPolicyTest, OnlyWebAndStorePagesAreAllowed) {
  for (const LinkCase& c : kLinks) {
    // No value means the link is allowed; otherwise the value is the reason for refusing it.
    const auto refusal = UrlPolicy::Refusal(c.link);
    if (c.refusal.empty()) {
      EXPECT_FALSE(refusal) << "expected " << Shown(c.link) << " allowed, got refused: " << refusal.value_or("");
    } else if (!refusal) {
      ADD_FAILURE() << "expected " << Shown(c.link) << " refused (" << c.refusal << "), got allowed";
    } else {
      EXPECT_NE(refusal->find(c.refusal), std::string::npos)
          << "for " << Shown(c.link) << ": expected a reason with '" << c.refusal << "', got '" << *refusal << "'";
    }
  }
}

TEST(UrlPolicyTest, ALinkIsPrintedWithItsControlCharactersSpelledOut) {
  // The newline and the escape character each become a backslash, an x and two hex digits. The
  // accented letter is two bytes in UTF-8 and is spelled out byte by byte, as \xc3\xa9.
  EXPECT_EQ(UrlPolicy::Printable("https://x/\n\x1b[2J\xc3\xa9"), "https://x/\\x0a\\x1b[2J\\xc3\\xa9");
  // Shell characters are printable, so they stay as they are.
  EXPECT_EQ(UrlPolicy::Printable("https://x/$(id)"), "https://x/$(id)");
}

TEST(DeviceTest, AllowedLinksAreHandedOverUnchangedAndRefusedOnesAreKeptApartWithAWarning) {
  // Nothing here may reach a browser: the test run has no desktop session.
  ASSERT_FALSE(DesktopSession::Exists());
  const std::size_t opened = Device::OpenedUrls().size();
  const std::size_t refused = Device::RefusedUrls().size();
  LogCapture log;
  for (const LinkCase& c : kLinks) Device::OpenURL(c.link);

  // Copies just the links added by this test. The cast is there because iterator offsets are
  // signed while sizes are not.
  std::vector<std::string> handedOver(Device::OpenedUrls().begin() + static_cast<std::ptrdiff_t>(opened),
                                      Device::OpenedUrls().end());
  std::vector<std::string> expectedOpened;
  std::vector<std::string> expectedRefused;
  // The conditional picks one of the two vectors to append to. Both keep the table's order, which
  // the comparisons by index below depend on.
  for (const LinkCase& c : kLinks) (c.refusal.empty() ? expectedOpened : expectedRefused).push_back(c.link);
  EXPECT_EQ(handedOver, expectedOpened);
  // Has to stop the test on a mismatch, as the loop below indexes the refused list and the
  // warnings by the expected count.
  ASSERT_EQ(Device::RefusedUrls().size() - refused, expectedRefused.size());
  const std::vector<std::string> warnings = log.Lines(spdlog::level::warn);
  ASSERT_EQ(warnings.size(), expectedRefused.size()) << "expected one warning per refused link";
  for (std::size_t i = 0; i < expectedRefused.size(); ++i) {
    // Skips the entries from before this test: if 2 links had been refused earlier, the first one
    // checked is at index 2.
    const Device::RefusedUrl& entry = Device::RefusedUrls()[refused + i];
    EXPECT_EQ(entry.url, expectedRefused[i]);
    EXPECT_EQ(entry.reason, UrlPolicy::Refusal(entry.url).value_or(""));
    EXPECT_NE(warnings[i].find("\"" + UrlPolicy::Printable(entry.url) + "\""), std::string::npos)
        << "expected the warning to name the link " << Shown(entry.url) << ", got: " << warnings[i];
    // The table has a link ending in a newline. Written out raw, it would split its warning into
    // two log lines.
    EXPECT_EQ(warnings[i].find('\n'), std::string::npos) << "expected the warning on one line: " << warnings[i];
  }
}

}  // namespace
