// adsetup-check FILE|URL: reads a remote configuration document the way the game does and prints
// every value in row order, the row where reading stops and why, and what the game will then do at
// start-up. A URL is fetched with the game's own limits (connect 10 s, whole transfer 20 s, 1 MiB).
// Exit status: 0 when every row was read, 1 when reading stopped or the download failed, 2 for bad
// arguments or an unreadable file.
#include "platform/http/HttpRequest.h"
#include "promo/AdsetupLimits.h"
#include "promo/AdsetupReport.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

bool IsAddress(const std::string& source) { return source.starts_with("http://") || source.starts_with("https://"); }

AdsetupReport Download(const std::string& url) {
  const HttpRequest request = HttpRequest::Get(url, kAdsetupDocumentLimits);
  while (!request.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (!request.Succeeded()) return AdsetupReport::OfFailedDownload(request.Error());
  return AdsetupReport::OfText(request.Body());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
    std::cerr << "usage: adsetup-check FILE|URL\n"
                 "Reads a remote configuration document (AdsetupXML.xml) as the game does and tells what the\n"
                 "game will do with it.\n";
    return 2;
  }
  const std::string source = argv[1];
  std::optional<AdsetupReport> report;
  if (IsAddress(source)) {
    report = Download(source);
  } else {
    std::ifstream file(source, std::ios::binary);
    if (!file) {
      std::cerr << "adsetup-check: cannot read '" << source << "'\n";
      return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();
    report = AdsetupReport::OfText(text.str());
  }
  std::cout << "Remote configuration from " << source << "\n\n" << report->Text();
  const bool complete = report->Outcome().lastRowRead == 29 && !report->Outcome().fault;
  return complete ? 0 : 1;
}
