#pragma once
// Why an ad network could not load or show an ad: a code and a text, as the networks report them.
#include <string>

struct AdError {
  int code = 0;
  std::string message;

  bool operator==(const AdError&) const = default;
};

// The simulated networks' own errors.
inline const AdError kAdNoFill{204, "No fill"};
inline const AdError kAdNotReady{409, "No ad is ready to show"};
inline const AdError kAdNotInitialized{412, "The network is not initialised"};
inline const AdError kAdScreenBusy{423, "Another ad is on screen"};
inline const AdError kAdNoConnection{503, "No internet connection"};
// An id the network does not accept; the message names the id.
inline constexpr int kAdInvalidIdCode = 400;
