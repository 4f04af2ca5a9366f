#pragma once
// The demo remote site of assets/remote served by a test's own server: its pictures, and its document
// at "/AdsetupXML.xml" with every address of the demo site (where scripts/run serves it) moved to the
// server, so a run fetches nothing from anywhere else.
#include "app/FileBytes.h"
#include "support/TestHttpServer.h"

#include <filesystem>
#include <string>

inline void ServeDemoSite(TestHttpServer& server) {
  const std::filesystem::path site = std::filesystem::path(AR_SOURCE_DIR) / "assets" / "remote";
  for (const auto& entry : std::filesystem::directory_iterator(site))
    if (entry.path().extension() == ".png")
      server.Serve("/" + entry.path().filename().string(), FileBytes(entry.path()), 200, "image/png");
  const std::string demoSite = "http://127.0.0.1:8765/";
  std::string document = FileBytes(site / "AdsetupXML.xml");
  for (std::size_t at = document.find(demoSite); at != std::string::npos; at = document.find(demoSite, at))
    document.replace(at, demoSite.size(), server.Url("/"));
  server.Serve("/AdsetupXML.xml", document, 200, "text/xml");
}
