#include "platform/store/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <random>

namespace {

// Runs `writes` for every iteration on a store in a fresh file of its own, removed afterwards.
void OnFreshStore(benchmark::State& state, const std::function<void(KeyValueStore&, int)>& writes) {
  const std::string name = "animal-race-store-bench-" + std::to_string(std::random_device{}());
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(folder);
  {
    std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open((folder / "progress.db").string());
    int round = 0;
    for (auto _ : state) writes(*store, ++round);
  }
  std::filesystem::remove_all(folder);
}

// One stored-key change as the game makes it: a value written through to the file, synced to disk.
void BM_SqliteStoreSetInt(benchmark::State& state) {
  OnFreshStore(state, [](KeyValueStore& store, int round) { store.SetInt("totalCoins", round); });
}
BENCHMARK(BM_SqliteStoreSetInt);

// The three keys a showroom buy stores: ownership, balance and latest-bought index.
void StoreBuy(KeyValueStore& store, int round) {
  store.SetString("forestAnimalPurchased", round % 2 ? "110000" : "100000");
  store.SetInt("totalCoins", round);
  store.SetInt("falui", round % 6);
}

// A buy as the showroom stores it: its three keys in one commit.
void BM_SqliteStoreTransactionOfThree(benchmark::State& state) {
  OnFreshStore(state, [](KeyValueStore& store, int round) {
    const KeyValueStore::Transaction buy(store);
    StoreBuy(store, round);
  });
}
BENCHMARK(BM_SqliteStoreTransactionOfThree);

// The same three keys each in a commit of its own, as they were stored before they were grouped.
void BM_SqliteStoreThreeSeparateWrites(benchmark::State& state) { OnFreshStore(state, StoreBuy); }
BENCHMARK(BM_SqliteStoreThreeSeparateWrites);

}  // namespace
