#pragma once
// Scales a picture down as its rows arrive, top to bottom, so that a large picture never has to exist
// whole at full size: only one source row and two rows of sums are held besides the result. Each kept
// pixel is the area-weighted mean of the source pixels it covers; colours are weighted by their alpha,
// so clear pixels lend no colour to their neighbours. A picture of the kept size is copied unchanged.
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <vector>

class RowScaler {
public:
  // `into` has its kept width and height (at most the source's) and room for their pixels.
  RowScaler(int sourceWidth, int sourceHeight, Sprite& into);

  // The next source row: sourceWidth pixels of red, green, blue and alpha.
  void Add(const std::uint8_t* row);

private:
  // Where one source column or row falls among the kept ones: `first` takes `share` of it and the
  // next one the rest (a source pixel is never wider than a kept one).
  struct Span {
    int first = 0;
    float share = 0.0f;
    float rest = 0.0f;
  };
  static Span SpanOf(int source, int sourceCount, int keptCount);
  void Emit();

  int sourceWidth_;
  int sourceHeight_;
  Sprite& into_;
  int sourceRow_ = 0;
  int keptRow_ = 0;
  std::vector<Span> columns_;
  std::vector<float> scaled_;   // the row being added, scaled across, alpha-weighted
  std::vector<float> current_;  // sums of the kept row being made
  std::vector<float> next_;     // sums already owed to the row after it
};
