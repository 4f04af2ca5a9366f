#pragma once
// What a picture decoding library is asked to do, and the rules every one follows: refuse a picture
// over the side cap from its header, and give it back at most `longestKeptSide` on its long side, its
// shape kept. The build picks the libraries: libpng and libjpeg scale while they read (PngReading,
// JpegReading); stb_image, for builds without them, decodes whole and then scales (StbReading).
#include "platform/image/PictureDecoder.h"

#include <optional>
#include <string>
#include <string_view>

struct PictureRequest {
  std::string_view bytes;
  int maxSide = kMaxPictureSide;
  int longestKeptSide = kLongestKeptSide;
  std::size_t maxKeptBytes = SIZE_MAX;
};

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The size a width × height picture is kept at.
PictureSize KeptSize(int width, int height, int longestKeptSide);
// Why a picture of that size is refused, or empty when it is within the cap.
std::string OverCapText(long long width, long long height, int maxSide);
// The refusal of a picture whose kept size would take more than the request allows, or none.
std::optional<DecodedPicture> OverBudget(const PictureRequest& request, PictureSize source, PictureSize kept);
// A sprite of the kept size with room for its pixels.
std::shared_ptr<Sprite> KeptSprite(PictureSize kept);

DecodedPicture ReadPng(const PictureRequest& request);
DecodedPicture ReadJpeg(const PictureRequest& request);
