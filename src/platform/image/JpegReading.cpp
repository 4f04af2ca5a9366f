// JPEG pictures read with libjpeg(-turbo). A picture longer than the kept size is decoded at the
// smallest of its DCT scales (an eighth, a quarter, ...) that is still at least the kept size, and
// scaled the rest of the way one row at a time. libjpeg reports errors by a long jump back into `Run`:
// everything that owns memory lives in the reading's members, made before the jump point.
#include "platform/image/PictureReading.h"
#include "platform/image/RowScaler.h"

#include <jerror.h>
#include <jpeglib.h>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE

#include <optional>
#include <vector>

namespace {

constexpr int kChannels = 4;
// What the decoder may take besides the picture. A progressive JPEG keeps all its coefficients while
// it is read (a 4096 x 4096 one needs about 48 MB); one that would need more is refused.
constexpr long kWorkingMemory = 48L * 1024 * 1024;

class JpegReading {
public:
  explicit JpegReading(const PictureRequest& request) : request_(request) {
    info_.err = jpeg_std_error(&errors_);
    errors_.error_exit = OnError;
    errors_.emit_message = OnMessage;
    info_.client_data = this;  // kept by jpeg_create_decompress
  }
  ~JpegReading() {
    if (created_) jpeg_destroy_decompress(&info_);
  }
  JpegReading(const JpegReading&) = delete;
  JpegReading& operator=(const JpegReading&) = delete;

  DecodedPicture Decode() {
    if (!Run()) return refused_ ? std::move(*refused_) : DecodedPicture{nullptr, std::move(error_)};
    return {std::move(sprite_), {}};
  }

private:
  static JpegReading& Of(j_common_ptr info) { return *static_cast<JpegReading*>(info->client_data); }

  static void OnError(j_common_ptr info) {
    JpegReading& reading = Of(info);
    if (info->err->msg_code == JERR_NO_BACKING_STORE) {
      reading.error_ = "cannot decode the picture: it would need more than " +
                       std::to_string(kWorkingMemory / (1024 * 1024)) + " MB of working memory";
    } else {
      char text[JMSG_LENGTH_MAX] = {};
      (*info->err->format_message)(info, text);
      reading.error_ = std::string("cannot decode the picture: ") + text;
    }
    std::longjmp(reading.jump_, 1);
  }

  // A warning means damaged or cut-short data, which libjpeg would fill with grey: refused instead.
  // Stray bytes between markers, which many cameras write, are let through.
  static void OnMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code != JWRN_EXTRANEOUS_DATA) OnError(info);
  }

  bool Run() {
    if (setjmp(jump_)) return false;
    jpeg_create_decompress(&info_);
    created_ = true;
    info_.mem->max_memory_to_use = kWorkingMemory;
    jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(request_.bytes.data()),
                 static_cast<unsigned long>(request_.bytes.size()));
    jpeg_read_header(&info_, TRUE);
    error_ = OverCapText(info_.image_width, info_.image_height, request_.maxSide);
    if (!error_.empty()) return false;
    const PictureSize kept =
        KeptSize(static_cast<int>(info_.image_width), static_cast<int>(info_.image_height), request_.longestKeptSide);
    refused_ = OverBudget(request_, {static_cast<int>(info_.image_width), static_cast<int>(info_.image_height)}, kept);
    if (refused_) return false;
    info_.out_color_space = JCS_EXT_RGBA;
    info_.scale_denom = 8;
    for (unsigned eighths = 1; eighths <= 8; ++eighths) {
      info_.scale_num = eighths;
      jpeg_calc_output_dimensions(&info_);
      if (static_cast<int>(info_.output_width) >= kept.width && static_cast<int>(info_.output_height) >= kept.height)
        break;
    }
    jpeg_start_decompress(&info_);
    if (info_.output_components != kChannels) {
      error_ = "cannot decode the picture: its colours do not convert to RGBA";
      return false;
    }
    sprite_ = KeptSprite(kept);
    row_.resize(static_cast<std::size_t>(info_.output_width) * kChannels);
    scaler_.emplace(static_cast<int>(info_.output_width), static_cast<int>(info_.output_height), *sprite_);
    JSAMPROW rows[1] = {row_.data()};
    while (info_.output_scanline < info_.output_height) {
      if (jpeg_read_scanlines(&info_, rows, 1) != 1) {
        error_ = "cannot decode the picture: the file ends early";
        return false;
      }
      scaler_->Add(row_.data());
    }
    jpeg_finish_decompress(&info_);
    return true;
  }

  const PictureRequest& request_;
  jpeg_decompress_struct info_{};
  jpeg_error_mgr errors_{};
  std::jmp_buf jump_{};
  bool created_ = false;
  std::string error_;
  std::optional<DecodedPicture> refused_;
  std::shared_ptr<Sprite> sprite_;
  std::optional<RowScaler> scaler_;
  std::vector<std::uint8_t> row_;
};

}  // namespace

DecodedPicture ReadJpeg(const PictureRequest& request) { return JpegReading(request).Decode(); }
