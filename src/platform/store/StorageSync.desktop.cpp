/*
 * Gives desktop builds an empty body for WriteUnsaved to call.
 */
#include "platform/store/StorageSync.h"

void StorageCommitted() {}
