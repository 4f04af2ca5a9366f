#pragma once
// The time and size limits of the configuration's downloads. The document's request has a time limit
// so that a server that never answers still lets the boot hand over; its body stays small, as a
// document of a few kilobytes is all there is to read.
#include "platform/http/HttpLimits.h"

#include <chrono>

inline constexpr HttpLimits kAdsetupDocumentLimits{std::chrono::seconds(10), std::chrono::seconds(20), 1024 * 1024};
// Promotional pictures may be large PNGs; within the decoder's size cap.
inline constexpr HttpLimits kAdsetupPictureLimits{std::chrono::seconds(10), std::chrono::seconds(60), 16 * 1024 * 1024};
