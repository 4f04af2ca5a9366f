#pragma once
// Every test starts on an empty in-memory store, as a fresh install does.
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"

#include <gtest/gtest.h>

#include <memory>

class FreshPrefs : public ::testing::Test {
protected:
  void SetUp() override { Prefs::Install(std::make_unique<MemoryKeyValueStore>()); }
};
