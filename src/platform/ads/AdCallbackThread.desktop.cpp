/*
 * Builds the worker that runs callbacks on its own thread.
 */
#include "platform/ads/AdCallbackWorker.h"

std::unique_ptr<AdCallbackThread> AdCallbackThread::Make() { return std::make_unique<AdCallbackWorker>(); }
