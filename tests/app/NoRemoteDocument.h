#pragma once
// A program run's "no remote document": --remote-config pointing at a port this test holds, so the
// boot's download is refused at once whatever serves the shipped settings' address on the machine (the
// demo site scripts/run starts there).
//
// The port is bound on 127.0.0.1 and kept bound, never listened on, for as long as the object lives:
// a connection to a bound port without a listener is answered with a reset (refused), and while the
// socket stays bound no other socket can take the port. Closing it after learning its number would
// free the port for the next ephemeral bind on the machine (a test server running alongside), which
// would then answer.
#include "support/TestHttpServer.h"

#include <string>

class NoRemoteDocument {
public:
  // The option with a space before it, to add to a command line.
  std::string Option() const { return " --remote-config " + port_.Url("/AdsetupXML.xml"); }

private:
  TestPort port_{TestPort::Kind::refusing};
};
