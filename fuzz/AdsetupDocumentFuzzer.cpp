// Any text as the remote configuration document, read as the boot scene and adsetup-check read it.
#include "promo/AdsetupReport.h"
#include "promo/AdsetupRows.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Aborting is what makes the fuzzer count the input as a failure and keep it; the message says
// which rule was broken.
[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "adsetup reading broke its promise: %s\n", what);
  std::abort();
}

}  // namespace

// The view carries its length because the fuzzer's bytes have no terminating zero.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const AdsetupReport report = AdsetupReport::OfText(text);
  const AdsetupOutcome& outcome = report.Outcome();
  const int rows = static_cast<int>(AdsetupRows().size());
  // Zero is allowed here and means that no row was read. In a table of 5 rows, 0 to 5 pass and 6
  // aborts.
  if (outcome.lastRowRead < 0 || outcome.lastRowRead > rows) Broken("the last row read is outside the table");
  if (outcome.fault) {
    // A fault has to point at a real row, counted from 1, so unlike above 0 is refused.
    if (outcome.fault->row < 1 || outcome.fault->row > rows) Broken("the fault names a row outside the table");
    if (outcome.fault->reason.empty()) Broken("a fault without a reason");
  } else if (outcome.lastRowRead != rows) {
    // Reading may stop early only with a fault to explain it.
    Broken("no fault, yet not every row was read");
  }
  if (report.Text().empty()) Broken("an empty report");
  return 0;
}
