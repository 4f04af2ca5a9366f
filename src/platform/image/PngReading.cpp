// PNG pictures read with libpng one row at a time, each row scaled into the kept picture as it arrives.
// libpng reports errors by a long jump back into `Run`: everything that owns memory lives in the
// reading's members, made before the jump point, so nothing is skipped on the way back.
#include "platform/image/PictureReading.h"
#include "platform/image/RowScaler.h"

#include <png.h>

#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr int kChannels = 4;

class PngReading {
public:
  explicit PngReading(const PictureRequest& request) : request_(request) {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngReading() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngReading(const PngReading&) = delete;
  PngReading& operator=(const PngReading&) = delete;

  DecodedPicture Decode() {
    if (!png_ || !info_) return {nullptr, "cannot start the PNG decoder"};
    if (!Run()) return refused_ ? std::move(*refused_) : DecodedPicture{nullptr, std::move(error_)};
    return {std::move(sprite_), {}};
  }

private:
  static void OnError(png_structp png, png_const_charp message) {
    auto& reading = *static_cast<PngReading*>(png_get_error_ptr(png));
    std::strncpy(reading.libraryError_, message, sizeof reading.libraryError_ - 1);
    png_longjmp(png, 1);
  }
  // Trouble in a chunk the picture does not need (a bad text or colour profile): it still decodes.
  static void OnWarning(png_structp, png_const_charp) {}

  static void OnRead(png_structp png, png_bytep out, png_size_t count) {
    auto& reading = *static_cast<PngReading*>(png_get_io_ptr(png));
    if (reading.request_.bytes.size() - reading.at_ < count) png_error(png, "the file ends early");
    std::memcpy(out, reading.request_.bytes.data() + reading.at_, count);
    reading.at_ += count;
  }

  bool Run() {
    if (setjmp(png_jmpbuf(png_))) {
      error_ = std::string("cannot decode the picture: ") + libraryError_;
      return false;
    }
    png_set_read_fn(png_, this, OnRead);
    png_read_info(png_, info_);
    const png_uint_32 width = png_get_image_width(png_, info_);
    const png_uint_32 height = png_get_image_height(png_, info_);
    error_ = OverCapText(width, height, request_.maxSide);
    if (!error_.empty()) return false;
    AskForRgba();
    const int passes = png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    if (png_get_rowbytes(png_, info_) != static_cast<std::size_t>(width) * kChannels) {
      error_ = "cannot decode the picture: its pixels do not convert to 8-bit RGBA";
      return false;
    }
    const PictureSize kept = KeptSize(static_cast<int>(width), static_cast<int>(height), request_.longestKeptSide);
    const bool scaled = kept.width != static_cast<int>(width) || kept.height != static_cast<int>(height);
    // An interlaced picture's rows are finished only by its last pass, so it cannot be scaled row by row.
    if (passes > 1 && scaled) {
      error_ = "the picture is an interlaced PNG of " + std::to_string(width) + "x" + std::to_string(height) +
               ", too large to be scaled down as it is read; only pictures saved without interlacing may be "
               "longer than " +
               std::to_string(request_.longestKeptSide) + " px";
      return false;
    }
    refused_ = OverBudget(request_, {static_cast<int>(width), static_cast<int>(height)}, kept);
    if (refused_) return false;
    sprite_ = KeptSprite(kept);
    if (passes > 1) {
      for (png_uint_32 y = 0; y < height; ++y)
        rows_.push_back(sprite_->rgba.data() + static_cast<std::size_t>(y) * width * kChannels);
      png_read_image(png_, rows_.data());
    } else {
      row_.resize(static_cast<std::size_t>(width) * kChannels);
      scaler_.emplace(static_cast<int>(width), static_cast<int>(height), *sprite_);
      for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png_, row_.data(), nullptr);
        scaler_->Add(row_.data());
      }
    }
    // Reads to the end, so a file cut short after its pixels is noticed too.
    png_read_end(png_, nullptr);
    return true;
  }

  // Every kind of PNG comes out as 8-bit red, green, blue and alpha.
  void AskForRgba() {
    const png_byte colour = png_get_color_type(png_, info_);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png_);
    if (colour == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png_, info_) < 8) png_set_expand_gray_1_2_4_to_8(png_);
    const bool transparency = png_get_valid(png_, info_, PNG_INFO_tRNS) != 0;
    if (transparency) png_set_tRNS_to_alpha(png_);
    if (png_get_bit_depth(png_, info_) == 16) png_set_strip_16(png_);
    if ((colour & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png_);
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !transparency) png_set_filler(png_, 0xff, PNG_FILLER_AFTER);
  }

  const PictureRequest& request_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::size_t at_ = 0;
  char libraryError_[256] = {};
  std::string error_;
  std::optional<DecodedPicture> refused_;
  std::shared_ptr<Sprite> sprite_;
  std::optional<RowScaler> scaler_;
  std::vector<std::uint8_t> row_;
  std::vector<png_bytep> rows_;
};

}  // namespace

DecodedPicture ReadPng(const PictureRequest& request) { return PngReading(request).Decode(); }
