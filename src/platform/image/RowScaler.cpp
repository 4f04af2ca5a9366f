/*
 * Spreads each source row over the kept columns, then over at most two kept rows, using shares
 * worked out by SpanOf. Add must be called once per source row in order; it gathers sums in
 * current_ and next_ and calls Emit when a kept row is complete. Emit writes the bytes and moves
 * the sums on by one row.
 */
#include "platform/image/RowScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr int kChannels = 4;
}

RowScaler::RowScaler(int sourceWidth, int sourceHeight, Sprite& into)
    : sourceWidth_(sourceWidth), sourceHeight_(sourceHeight), into_(into) {
  // Leaves columns_ empty, which Add takes as the sign to copy rows.
  if (into_.width == sourceWidth_ && into_.height == sourceHeight_) return;
  columns_.reserve(static_cast<std::size_t>(sourceWidth_));
  for (int x = 0; x < sourceWidth_; ++x) columns_.push_back(SpanOf(x, sourceWidth_, into_.width));
  const std::size_t sums = static_cast<std::size_t>(into_.width) * kChannels;
  scaled_.resize(sums);
  current_.assign(sums, 0.0f);
  next_.assign(sums, 0.0f);
}

// Source pixel `source` covers [source, source + 1) × keptCount / sourceCount in kept pixels; exact in
// integers, so a kept pixel's shares always add up to one.
RowScaler::Span RowScaler::SpanOf(int source, int sourceCount, int keptCount) {
  const long long start = static_cast<long long>(source) * keptCount;
  const long long end = start + keptCount;
  const long long first = start / sourceCount;
  // Going from 5 to 2, source 2 runs from 4 to 6 across the boundary at 5, so kept pixels 0 and 1
  // get 1/5 each.
  const long long boundary = (first + 1) * sourceCount;
  const float whole = static_cast<float>(sourceCount);
  if (end <= boundary) return {static_cast<int>(first), static_cast<float>(keptCount) / whole, 0.0f};
  return {static_cast<int>(first), static_cast<float>(boundary - start) / whole,
          static_cast<float>(end - boundary) / whole};
}

void RowScaler::Add(const std::uint8_t* row) {
  if (sourceRow_ >= sourceHeight_) return;
  const std::size_t keptRowBytes = static_cast<std::size_t>(into_.width) * kChannels;
  if (columns_.empty()) {
    std::memcpy(into_.rgba.data() + static_cast<std::size_t>(sourceRow_) * keptRowBytes, row, keptRowBytes);
    ++sourceRow_;
    return;
  }
  std::fill(scaled_.begin(), scaled_.end(), 0.0f);
  for (int x = 0; x < sourceWidth_; ++x) {
    const std::uint8_t* pixel = row + static_cast<std::size_t>(x) * kChannels;
    const float alpha = pixel[3];
    const float weighted[kChannels] = {pixel[0] * alpha, pixel[1] * alpha, pixel[2] * alpha, alpha};
    const Span& span = columns_[static_cast<std::size_t>(x)];
    float* first = scaled_.data() + static_cast<std::size_t>(span.first) * kChannels;
    for (int c = 0; c < kChannels; ++c) first[c] += weighted[c] * span.share;
    // The last column has no rest, so this guard also keeps the write inside scaled_.
    if (span.rest > 0.0f)
      for (int c = 0; c < kChannels; ++c) first[kChannels + c] += weighted[c] * span.rest;
  }
  const Span rows = SpanOf(sourceRow_, sourceHeight_, into_.height);
  for (std::size_t i = 0; i < scaled_.size(); ++i) {
    current_[i] += scaled_[i] * rows.share;
    next_[i] += scaled_[i] * rows.rest;
  }
  // Counted before the test below, which also catches a row ending exactly on a boundary: from 4
  // rows to 2, after the second, 2 * 2 >= 1 * 4.
  ++sourceRow_;
  // The kept row is whole once a source row reaches past it, or at the last source row.
  const bool whole = rows.rest > 0.0f || static_cast<long long>(sourceRow_) * into_.height >=
                                             static_cast<long long>(keptRow_ + 1) * sourceHeight_;
  if (whole) Emit();
}

void RowScaler::Emit() {
  if (keptRow_ >= into_.height) return;
  std::uint8_t* out = into_.rgba.data() + static_cast<std::size_t>(keptRow_) * into_.width * kChannels;
  for (std::size_t i = 0; i < current_.size(); i += kChannels) {
    const float alpha = current_[i + 3];
    for (int c = 0; c < 3; ++c) {
      // Undoes the alpha weighting: half opaque red and half clear sums to 32512.5 over alpha
      // 127.5, so red stays 255 while alpha becomes 128.
      const float colour = alpha > 0.0f ? current_[i + c] / alpha : 0.0f;
      out[i + c] = static_cast<std::uint8_t>(std::clamp(std::lround(colour), 0L, 255L));
    }
    out[i + 3] = static_cast<std::uint8_t>(std::clamp(std::lround(alpha), 0L, 255L));
  }
  // The share already owed to the following row becomes its starting sum.
  current_.swap(next_);
  std::fill(next_.begin(), next_.end(), 0.0f);
  ++keptRow_;
}
