#include "platform/store/StoreRetry.h"

#include "platform/object/Engine.h"
#include "platform/os/Toasts.h"
#include "platform/store/Prefs.h"

StoreRetry& StoreRetry::Of(Engine& engine) { return engine.Facility<StoreRetry>(); }

void StoreRetry::PollPlatformEvents() {
  KeyValueStore& store = Prefs::Store();
  // Unscaled: the exit page freezes game time, and the writes must not wait for it.
  const Ticks now = engine_.Time().UnscaledNowTicks();
  if (now >= nextRetry_) {
    if (nextRetry_ != 0) store.RetryUnsavedWrites();
    nextRetry_ = now + SecondsToTicks(kRetrySeconds);
  }
  if (!told_ && store.SavingFails()) {
    told_ = true;
    Toasts::Of(engine_).Show(kCannotSaveToast);
  }
}
