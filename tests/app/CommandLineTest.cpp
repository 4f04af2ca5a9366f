// The program's --remote-config option as a player or a test gives it: an http or https address is
// taken for the run, anything else is refused at start, naming the option, with the help.
#include "app/ProgramRun.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CommandLineTest, RemoteConfigTakesOnlyAnHttpOrHttpsAddress) {
  // The good addresses lead to a port nobody listens on, so the run's download is refused at once.
  const TestPort refusing(TestPort::Kind::refusing);
  const std::string http = refusing.Url("/staged.xml");
  const std::string https = "https" + http.substr(4) + "?v=2";
  struct Case {
    std::string options;
    const char* refusal;  // a part of the message; empty when the run goes ahead
  };
  const Case cases[] = {
      {"--remote-config " + http, ""},
      {"--remote-config '" + https + "'", ""},
      // Schemes compare without case, as they do for links.
      {"--remote-config HTTP" + http.substr(4), ""},
      {"--remote-config HtTpS" + http.substr(4), ""},
      {"--headless --remote-config", "--remote-config needs a value"},
      {"--remote-config ftp://ads.example.com/a.xml",
       "--remote-config: not an http or https address: 'ftp://ads.example.com/a.xml'"},
      {"--remote-config file:///tmp/AdsetupXML.xml", "--remote-config: not an http or https address"},
      {"--remote-config 127.0.0.1:8765/AdsetupXML.xml", "--remote-config: not an http or https address"},
      {"--remote-config ''", "--remote-config: not an http or https address: ''"},
      // The next option is not taken for a missing address.
      {"--remote-config --headless", "--remote-config: not an http or https address: '--headless'"},
      {"--remote-config http://", "--remote-config: not a usable address (the link names no host"},
      {"--remote-config 'http://ads.example.com/a b.xml'",
       "--remote-config: not a usable address (the link holds whitespace"},
  };
  TempFolder folder;
  const std::string script = WriteScript(folder, "frames 1\nquit\n");
  for (const Case& c : cases) {
    const ProgramOutcome run =
        RunProgram("--headless --data-dir " + folder.File("data") + " --script " + script + " " + c.options);
    if (*c.refusal == '\0') {
      EXPECT_EQ(run.status, 0) << c.options << ": expected the run to go ahead, got:\n" << run.output;
      continue;
    }
    EXPECT_EQ(run.status, 2) << c.options << ":\n" << run.output;
    EXPECT_NE(run.output.find(c.refusal), std::string::npos)
        << c.options << ": expected \"" << c.refusal << "\", got:\n"
        << run.output;
    EXPECT_NE(run.output.find("Usage: animal-race"), std::string::npos) << c.options << ":\n" << run.output;
  }
  EXPECT_NE(RunProgram("--help").output.find("--remote-config URL"), std::string::npos) << "expected it in the help";
}

// A mistyped path or a doubled setting is refused before the run begins, naming the option, rather than
// a run on no game data, an empty script or the player's own data folder.
TEST(CommandLineTest, BadPathsAndDoubledSettingsAreRefusedNamingTheOption) {
  TempFolder folder;
  const std::string script = WriteScript(folder, "frames 1\nquit\n");
  const std::string data = " --data-dir " + folder.File("data");
  struct Case {
    std::string options;
    const char* refusal;
  };
  const Case cases[] = {
      {"--assets " + folder.File("nowhere") + data, "--assets: there is no folder '"},
      {"--assets " + script + data, "' is a file, not the game's assets folder"},
      {"--assets ''" + data, "--assets needs the game's assets folder, not ''"},
      {"--script " + folder.Path().string() + data, "' is a folder, not a script file"},
      {"--script ''" + data, "--script needs a script file, not ''"},
      {"--data-dir ''", "--data-dir needs a folder, not ''"},
      {"--ads 'A:fill=1,fill=0'" + data, "--ads: NetworkA: 'fill' is given twice in 'A:fill=1,fill=0'"},
  };
  for (const Case& c : cases) {
    const std::string options = c.options.find("--script") == std::string::npos ? " --script " + script : "";
    const ProgramOutcome run = RunProgram("--headless " + c.options + options);
    EXPECT_EQ(run.status, 2) << c.options << ":\n" << run.output;
    EXPECT_NE(run.output.find(c.refusal), std::string::npos)
        << c.options << ": expected \"" << c.refusal << "\", got:\n"
        << run.output;
  }
}

}  // namespace
