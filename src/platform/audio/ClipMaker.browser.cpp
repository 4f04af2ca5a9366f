#include "platform/audio/ClipMaker.h"

// A page has the one thread: a clip handed over is made at once, while its scene loads, which keeps
// its first play as cheap as with a thread of its own.
ClipMaker& ClipMaker::Shared() {
  static ClipMaker maker;
  return maker;
}

ClipMaker::ClipMaker() = default;

ClipMaker::~ClipMaker() = default;

void ClipMaker::Post(std::function<void()> make) { make(); }
