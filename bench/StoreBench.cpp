#include "platform/store/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

// One stored-key change as the game makes it: a value written through to the file, synced to disk.
void BM_SqliteStoreSetInt(benchmark::State& state) {
  const std::string name = "animal-race-store-bench-" + std::to_string(std::random_device{}());
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(folder);
  {
    std::unique_ptr<KeyValueStore> store = SqliteKeyValueStore::Open((folder / "progress.db").string());
    int coins = 0;
    for (auto _ : state) store->SetInt("totalCoins", ++coins);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SqliteStoreSetInt);

}  // namespace
