/*
 * Chooses a PNG or JPEG reader by the leading bytes alone and hands it the caller's limits in one
 * request, reporting anything else as an error text beside a null sprite.
 */
#include "platform/image/PictureDecoder.h"

#include "platform/image/PictureReading.h"

#include <climits>

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::string_view kJpegSignature("\xff\xd8\xff", 3);

}  // namespace

DecodedPicture DecodePicture(std::string_view bytes, int maxSide, int longestKeptSide, std::size_t maxKeptBytes) {
  if (bytes.empty()) return {nullptr, "no bytes to decode"};
  // The stb reader narrows this size to int, so larger input must stop here.
  if (bytes.size() > INT_MAX)
    return {nullptr,
            "the picture file is " + std::to_string(bytes.size()) + " bytes, larger than " + std::to_string(INT_MAX)};
  const PictureRequest request{bytes, maxSide, longestKeptSide, maxKeptBytes};
  if (bytes.starts_with(kPngSignature)) return ReadPng(request);
  if (bytes.starts_with(kJpegSignature)) return ReadJpeg(request);
  return {nullptr, "not a PNG or JPEG picture"};
}
