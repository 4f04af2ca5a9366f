#pragma once
// The rows of the remote configuration document, in the order they are read: where each value sits
// (an attribute of one child element of the root "ZorvoGames"), how it is read and where it goes;
// and the picture downloads that start right after given rows.
#include "promo/AdsetupPicture.h"
#include "promo/AdsetupValues.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

inline constexpr std::string_view kAdsetupRoot = "ZorvoGames";

// How a row is read, by where its value goes.
struct AdsetupText {
  std::string AdsetupValues::*field;
};
struct AdsetupInteger {
  int AdsetupValues::*field;
};
struct AdsetupDecimal {
  float AdsetupValues::*field;
};
// A list of numbers joined by "_": its text is kept as written, and the numbers beside it.
struct AdsetupDecimalList {
  std::string AdsetupValues::*text;
  std::vector<float> AdsetupValues::*entries;
};
struct AdsetupIntegerList {
  std::string AdsetupValues::*text;
  std::vector<int> AdsetupValues::*entries;
};
// An integer the ad mediator keeps (its pause between two interstitials), not the reader.
struct AdsetupMediatorDelay {};

using AdsetupDestination = std::variant<AdsetupText, AdsetupInteger, AdsetupDecimal, AdsetupDecimalList,
                                        AdsetupIntegerList, AdsetupMediatorDelay>;

struct AdsetupRow {
  int number;
  std::string_view element;
  std::string_view attribute;
  // The name of the field the value is stored in, for reports.
  std::string_view storedIn;
  AdsetupDestination destination;
  // A level list whose prompt text comes in the next row is cut into numbers only once that row is
  // taken, so a broken list still leaves both texts read.
  bool cutAfterNextRow = false;
};

struct AdsetupPictureStart {
  int afterRow;
  AdsetupPicture picture;
  std::string AdsetupValues::*url;
  std::string_view name;  // for logs and reports
};

std::span<const AdsetupRow> AdsetupRows();
// In the order the downloads start.
std::span<const AdsetupPictureStart> AdsetupPictureStarts();
