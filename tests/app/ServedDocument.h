#pragma once
// A program run against a remote configuration document the test serves itself: the complete test
// document, changed a piece at a time, whose pictures lead to the same server (which has none), and a
// copy of the game's data pointing at it.
#include "app/GameDataCopy.h"
#include "app/ProgramRun.h"
#include "promo/AdsetupDocumentText.h"
#include "support/TestHttpServer.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

class ServedDocument {
public:
  ServedDocument() {
    document.Set("MenuAd", "MenuAdImageurl", server.Url("/menuAd.png"))
        .Set("ExitAd", "ExitAdImgUrl", server.Url("/exitAd.png"))
        .Set("MoreGames", "MoreGamesImageUrl1", server.Url("/moreGames1.png"))
        .Set("MoreGames", "MoreGamesImageUrl2", server.Url("/moreGames2.png"))
        .Set("MoreGamesIcon_1", "MoreGamesIcon_1_Url", server.Url("/icon1.png"))
        .Set("MoreGamesIcon_2", "MoreGamesIcon_2_Url", server.Url("/icon2.png"));
    data.SetRemoteConfigUrl(server.Url("/AdsetupXML.xml"));
  }

  // Runs the program headless on the document as it stands, in the test's data folder.
  ProgramOutcome Run(const std::string& script, const std::string& options = "") {
    server.Serve("/AdsetupXML.xml", document.Text(), 200, "text/xml");
    return RunProgram("--headless --seed 3 --data-dir " + folder.File("data") + " --assets " + data.Path().string() +
                      options + " --script " + WriteScript(folder, script));
  }

  // Every state dump a run printed, oldest first.
  static std::vector<nlohmann::json> Dumps(const std::string& output) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with("{\"")) dumps.push_back(nlohmann::json::parse(line));
    return dumps;
  }

  TestHttpServer server;
  TempFolder folder;
  GameDataCopy data{folder.Path() / "assets"};
  AdsetupDocumentText document;
};
