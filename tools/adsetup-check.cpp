// adsetup-check FILE|URL: reads a remote configuration document the way the game does and prints
// every value in row order, the row where reading stops and why, and what the game will then do at
// start-up. A URL is fetched with the game's own limits (connect 10 s, whole transfer 20 s, 1 MiB).
// Exit status: 0 when every row was read, 1 when reading stopped or the download failed, 2 for bad
// arguments or an unreadable file.
#include "promo/AdsetupReport.h"
#include "promo/AdsetupSource.h"

#include <iostream>
#include <string>
#include <utility>

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
    std::cerr << "usage: adsetup-check FILE|URL\n"
                 "Reads a remote configuration document (AdsetupXML.xml) as the game does and tells what the\n"
                 "game will do with it.\n";
    return 2;
  }
  const std::string source = argv[1];
  AdsetupSourceRead read = ReadAdsetupSource(source);
  if (!read.report && read.downloadError.empty()) {
    std::cerr << "adsetup-check: " << read.error << "\n";
    return 2;
  }
  // A failed download is a finding, not a usage error: the game starts without the document then.
  const AdsetupReport report =
      read.report ? std::move(*read.report) : AdsetupReport::OfFailedDownload(read.downloadError);
  // The first line says whether the game gets the document at all, and how far it reads it.
  std::cout << source << ": " << report.Text();
  const bool complete = report.Outcome().lastRowRead == 29 && !report.Outcome().fault;
  return complete ? 0 : 1;
}
