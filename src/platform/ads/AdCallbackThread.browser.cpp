/*
 * Builds the queue whose callbacks run on the waiting main thread.
 */
#include "platform/ads/AdCallbackQueue.h"

std::unique_ptr<AdCallbackThread> AdCallbackThread::Make() { return std::make_unique<AdCallbackQueue>(); }
