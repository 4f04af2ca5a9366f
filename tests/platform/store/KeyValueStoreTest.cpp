/*
 * Stores single values in an in-memory store and reads each back through the int, float and string
 * getters, to pin down that a getter gives the value only for its own type and the caller's
 * fallback otherwise. A table of cases feeds the parameterised test, while plain tests cover a
 * missing key, a change of type and the listing of all entries. Each test builds its own store, so
 * they share only the fallback constants and need no order.
 */
#include "platform/store/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

namespace {

struct TypedReadCase {
  const char* name;
  StoredValue stored;
  int expectedInt;
  float expectedFloat;
  std::string expectedString;
};

// Fallbacks are chosen so that a read which ignores the stored type gives a visibly wrong answer.
constexpr int kIntFallback = -7;
// This has an exact binary form, as do the 2.5 and 3.0 of the cases, so float results can be
// compared with EXPECT_EQ.
constexpr float kFloatFallback = -7.5f;
const std::string kStringFallback = "fallback";

class KeyValueStoreTypedReadTest : public ::testing::TestWithParam<TypedReadCase> {};

TEST_P(KeyValueStoreTypedReadTest, ReadsItsOwnTypeAndFallsBackForOthers) {
  const TypedReadCase& c = GetParam();
  MemoryKeyValueStore store;
  store.Set("key", c.stored);

  EXPECT_TRUE(store.HasKey("key")) << "expected the key to exist after storing it";
  EXPECT_EQ(store.GetInt("key", kIntFallback), c.expectedInt);
  EXPECT_EQ(store.GetFloat("key", kFloatFallback), c.expectedFloat);
  EXPECT_EQ(store.GetString("key", kStringFallback), c.expectedString);
}

// Zero and the empty text must come back as themselves, not as a fallback. The text 12 must not be
// parsed, so GetInt on it gives -7, and the float 3.0 must not be read as the int 3.
INSTANTIATE_TEST_SUITE_P(StoredTypes, KeyValueStoreTypedReadTest,
                         ::testing::Values(TypedReadCase{"Int", 42, 42, kFloatFallback, kStringFallback},
                                           TypedReadCase{"ZeroInt", 0, 0, kFloatFallback, kStringFallback},
                                           TypedReadCase{"Float", 2.5f, kIntFallback, 2.5f, kStringFallback},
                                           TypedReadCase{"WholeFloat", 3.0f, kIntFallback, 3.0f, kStringFallback},
                                           TypedReadCase{"Text", std::string("12"), kIntFallback, kFloatFallback, "12"},
                                           TypedReadCase{"EmptyText", std::string(), kIntFallback, kFloatFallback, ""}),
                         [](const ::testing::TestParamInfo<TypedReadCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(KeyValueStoreTest, MissingKeyReadsEveryFallback) {
  MemoryKeyValueStore store;
  EXPECT_FALSE(store.HasKey("missing"));
  EXPECT_FALSE(store.Get("missing").has_value());
  EXPECT_EQ(store.GetInt("missing", kIntFallback), kIntFallback);
  EXPECT_EQ(store.GetFloat("missing", kFloatFallback), kFloatFallback);
  EXPECT_EQ(store.GetString("missing", kStringFallback), kStringFallback);
  EXPECT_EQ(store.GetInt("missing"), 0) << "expected 0 as the default fallback";
}

TEST(KeyValueStoreTest, WritingAnotherTypeReplacesTheValue) {
  MemoryKeyValueStore store;
  store.SetInt("coins", 5);
  store.SetString("coins", "five");
  EXPECT_EQ(store.GetString("coins"), "five");
  EXPECT_EQ(store.GetInt("coins", kIntFallback), kIntFallback) << "expected the int to be gone";
}

TEST(KeyValueStoreTest, AllListsEveryKeyInKeyOrder) {
  MemoryKeyValueStore store;
  store.SetString("b", "");
  store.SetInt("c", 0);
  store.SetFloat("a", 0.0f);
  // Variants are equal only if their types match too, so an int 0 under "a" would fail here.
  const std::map<std::string, StoredValue> expected{{"a", 0.0f}, {"b", std::string()}, {"c", 0}};
  EXPECT_EQ(store.All(), expected);
}

}  // namespace
