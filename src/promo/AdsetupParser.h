#pragma once
// Reads the remote configuration document into its values, row by row in the document's order, and
// stops at the first fault: a text that is not a document, a missing element or attribute, or a
// malformed number. Values taken before the fault keep what they were given; later ones are untouched.
#include "promo/AdsetupRows.h"
#include "promo/AdsetupValues.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class XmlDocument;

struct AdsetupFault {
  int row = 0;
  std::string reason;
};

struct AdsetupOutcome {
  // The last row whose attribute was taken (0 for none). A row's list may still have failed after it:
  // a level list is cut only after the prompt text of the next row.
  int lastRowRead = 0;
  std::optional<AdsetupFault> fault;  // none when every row was read
};

// What reading hands to others as it goes.
struct AdsetupHooks {
  // The pause between two interstitials (row 7), which the ad mediator keeps.
  std::function<void(int seconds)> adDelay;
  // A picture download starting right after its rows, with its address.
  std::function<void(const AdsetupPictureStart& start, const std::string& url)> picture;
};

class AdsetupParser {
public:
  AdsetupParser(AdsetupValues& values, AdsetupHooks hooks) : values_(values), hooks_(std::move(hooks)) {}

  // The saved document's text: one that is not a document stops reading before row 1.
  AdsetupOutcome Read(std::string_view text);
  AdsetupOutcome Read(const XmlDocument& document);

private:
  // Takes one row; the reason it could not, if any.
  std::optional<std::string> Take(const XmlDocument& document, const AdsetupRow& row);
  std::optional<std::string> Cut(const AdsetupRow& row);
  void StartPictures(int afterRow);

  AdsetupValues& values_;
  AdsetupHooks hooks_;
};
