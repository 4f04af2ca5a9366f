// The program killed without warning (SIGKILL) at random moments, a hundred times, while scripts pay
// race wins, credit a free gift and buy animals. After every kill the data folder reopens undamaged, every stored key
// holds its own type, and the coin balance is what the last announced operation wrote, or what the next one wrote in
// the moment between its announcement and the kill; never an older or a torn value. Every operation is stored whole
// with its coins: a gift taken is paid, a level unlocked by a win is paid, an animal owned is paid for (and the other
// way round), the latest buy is the one last paid for.
//
// Each cycle starts the program on the data folder the previous kill left and is killed after a delay
// drawn (seeded) from an uninterrupted cycle: from all of it, or from the stretch where it writes. A
// failure names the seed, the cycle and the delay so it can be repeated.
#include "app/GameDataCopy.h"
#include "app/KilledProgramRun.h"
#include "app/StoredProgress.h"
#include "core/FamilyCodes.h"
#include "core/GameEnum.h"
#include "core/GameEnumsData.h"
#include "platform/TempFolder.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

constexpr int kKills = 100;
// Data folders killed side by side, each by its own seeded sequence of delays.
constexpr int kFolders = 4;
constexpr std::uint32_t kSeed = 20261223;
constexpr int kStartingCoins = 1'000'000;
// The forest ownership string every showroom cycle starts from, so it buys the same five animals.
const std::string kFreshForestOwnership = "100000";
// What the free-gift popup's share gift pays; the gift is offered again to every showroom cycle.
constexpr int kShareGiftCoins = 1000;

constexpr std::size_t kInteger = 0;  // index of int in StoredValue
constexpr std::size_t kText = 2;     // index of std::string in StoredValue

// Every key the game stores, with the type it is stored as.
const std::map<std::string, std::size_t>& StoredKeyTypes() {
  static const std::map<std::string, std::size_t> types = [] {
    std::map<std::string, std::size_t> keys{{GameEnum::totalCoins, kInteger},
                                            {GameEnumsData::isFbLike, kText},
                                            {GameEnumsData::isShare, kText},
                                            {GameEnumsData::isSubscribe, kText},
                                            {"falui", kInteger},
                                            {"aalui", kInteger},
                                            {"ffalui", kInteger},
                                            {"ratedone", kInteger},
                                            {"sharedone", kInteger},
                                            {"firstTime", kInteger},
                                            {"LastSavedDate1", kText}};
    for (AnimalType family : FamilyCodes::families) {
      keys[FamilyCodes::PurchasedKey(family)] = kText;
      keys[FamilyCodes::LevelKey(family)] = kInteger;
    }
    return keys;
  }();
  return types;
}

const char* TypeName(std::size_t index) { return index == kInteger ? "integer" : index == kText ? "text" : "decimal"; }

using Values = std::map<std::string, StoredValue>;

// One announced operation: what it is, the coins it adds (or takes) and what else it stores with them.
struct Operation {
  std::string what;
  int coinChange = 0;
  Values writes;
};

// A restart cycle: how the program starts, what the folder is set to before each start (the keys the
// cycle's operations write besides the coins), its script file (one `dump` after each operation) and
// the operations in script order.
struct Cycle {
  std::string name;
  std::vector<std::string> arguments;
  Values prepared;
  std::string scriptFile;
  std::vector<Operation> operations;
};

std::string ValueText(const StoredValue& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const std::string* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
  return std::to_string(std::get<float>(value));
}

// Races 1 to 3 of the forest, each won and paid, "Next" leading on.
const char* const kRacesScript = R"(autoplay on
await result 60
expect /race/result/title "You Won"
dump
click NextButton
frames 2
await result 60
expect /race/result/title "You Won"
dump
click NextButton
frames 2
await result 60
expect /race/result/title "You Won"
dump
)";

// The boot hands over to the menus; the free-gift popup pays its share gift, then the forest showroom
// buys its other five animals, one after another.
const char* const kShowroomScript = R"(wait 5.2
click FreeGiftButton
wait 0.6
click Share
frames 1
dump
click CloseBtn
wait 0.6
click PlayButton
wait 0.6
click ForestButton
wait 0.6
click NextAnimalButton
frames 1
click BuyButton
frames 1
dump
click NextAnimalButton
frames 1
click BuyButton
frames 1
dump
click NextAnimalButton
frames 1
click BuyButton
frames 1
dump
click NextAnimalButton
frames 1
click BuyButton
frames 1
dump
click NextAnimalButton
frames 1
click BuyButton
frames 1
dump
)";

// A coin balance a dump of the program announced, and when its line arrived.
struct Announcement {
  int coins;
  milliseconds at;
};

// The announcements in order. A line cut off by the kill is no announcement.
std::vector<Announcement> Announcements(const KilledRunOutcome& run) {
  std::vector<Announcement> found;
  const nlohmann::json::json_pointer coins("/store/totalCoins");
  std::size_t start = 0;
  for (const milliseconds at : run.lineTimes) {
    const std::size_t end = run.output.find('\n', start);
    const nlohmann::json dump = nlohmann::json::parse(run.output.substr(start, end - start), nullptr, false);
    if (!dump.is_discarded() && dump.is_object() && dump.contains(coins)) found.push_back({dump[coins].get<int>(), at});
    start = end + 1;
  }
  return found;
}

// What one restart cycle on one data folder left behind.
class CycleCheck {
public:
  CycleCheck(const fs::path& data, const Cycle& cycle, int startCoins, const KilledRunOutcome& run, std::string label)
      : data_(data), cycle_(cycle), label_(std::move(label)) {
    balances_.push_back(startCoins);
    states_.push_back(cycle.prepared);
    for (const Operation& operation : cycle.operations) {
      balances_.push_back(balances_.back() + operation.coinChange);
      states_.push_back(states_.back());
      for (const auto& [key, value] : operation.writes) states_.back()[key] = value;
    }
    for (const Announcement& announcement : Announcements(run)) announced_.push_back(announcement.coins);
  }

  // Every fault found, each a sentence naming the cycle.
  std::vector<std::string> Faults() {
    const std::vector<fs::path> aside = MovedAsideStoreFiles(data_);
    if (!aside.empty()) Fault("expected the store file undamaged, got it moved aside to " + aside.front().string());
    stored_ = ReadStoredProgress(data_);
    CheckTypes();
    CheckAnnouncements();
    if (CheckBalance()) CheckWholeOperations();
    return faults_;
  }

  // Which operation's balance the store holds (0: none of this cycle's), once Faults() has run.
  int StoredOperation() const { return storedOperation_; }
  int AnnouncedOperations() const { return static_cast<int>(announced_.size()); }

private:
  void Fault(const std::string& text) { faults_.push_back(label_ + ": " + text); }

  void CheckTypes() {
    for (const auto& [key, value] : stored_) {
      const auto type = StoredKeyTypes().find(key);
      if (type == StoredKeyTypes().end())
        Fault("expected only the game's keys in the store, got \"" + key + "\"");
      else if (type->second != value.index())
        Fault("expected \"" + key + "\" to hold " + TypeName(type->second) + ", got " + TypeName(value.index()));
    }
    for (AnimalType family : FamilyCodes::families) {
      const auto found = stored_.find(FamilyCodes::PurchasedKey(family));
      if (found == stored_.end() || found->second.index() != kText) continue;
      const std::size_t length = std::get<std::string>(found->second).size();
      if (length != static_cast<std::size_t>(FamilyCodes::AnimalCount(family)))
        Fault("expected \"" + found->first + "\" of " + std::to_string(FamilyCodes::AnimalCount(family)) +
              " characters, got " + std::to_string(length));
    }
  }

  void CheckAnnouncements() {
    if (announced_.size() + 1 > balances_.size()) {
      Fault("expected at most " + std::to_string(balances_.size() - 1) + " announcements, got " +
            std::to_string(announced_.size()));
      announced_.resize(balances_.size() - 1);
    }
    for (std::size_t i = 0; i < announced_.size(); ++i)
      if (announced_[i] != balances_[i + 1])
        Fault("expected operation " + std::to_string(i + 1) + " to announce " + std::to_string(balances_[i + 1]) +
              " coins, got " + std::to_string(announced_[i]));
  }

  // Finds which operation's balance is stored; false when it is none of the two allowed.
  bool CheckBalance() {
    const auto found = stored_.find(GameEnum::totalCoins);
    if (found == stored_.end() || found->second.index() != kInteger) {
      Fault("expected a stored coin balance, got none");
      return false;
    }
    const int coins = std::get<int>(found->second);
    const std::size_t last = announced_.size();
    if (coins == balances_[last])
      storedOperation_ = static_cast<int>(last);
    else if (last + 1 < balances_.size() && coins == balances_[last + 1])
      storedOperation_ = static_cast<int>(last + 1);
    else {
      std::string allowed = std::to_string(balances_[last]);
      if (last + 1 < balances_.size()) allowed += " or " + std::to_string(balances_[last + 1]);
      Fault("after " + std::to_string(last) + " announced operations expected " + allowed + " coins, got " +
            std::to_string(coins));
      return false;
    }
    return true;
  }

  // The operations whose coins are stored are stored whole, and no other: every key they write holds
  // what the last of them left.
  void CheckWholeOperations() {
    const std::string paid = storedOperation_ == 0
                                 ? std::string("none of the cycle's operations paid")
                                 : "the coins of " +
                                       cycle_.operations[static_cast<std::size_t>(storedOperation_ - 1)].what +
                                       " (operation " + std::to_string(storedOperation_) + ") stored";
    for (const auto& [key, expected] : states_[static_cast<std::size_t>(storedOperation_)]) {
      const auto found = stored_.find(key);
      const std::string got = found == stored_.end() ? "nothing" : ValueText(found->second);
      if (found == stored_.end() || found->second != expected)
        Fault("with " + paid + " expected \"" + key + "\" " + ValueText(expected) + ", got " + got);
    }
  }

  fs::path data_;
  const Cycle& cycle_;
  std::string label_;
  std::vector<int> balances_;   // before the cycle, then after each operation
  std::vector<Values> states_;  // the keys the operations write besides the coins, likewise
  std::vector<int> announced_;
  std::map<std::string, StoredValue> stored_;
  std::vector<std::string> faults_;
  int storedOperation_ = 0;
};

// How long an uninterrupted cycle lasted, and the stretch in which it wrote its operations.
struct Timing {
  milliseconds length;
  std::pair<milliseconds, milliseconds> writing;
};

// What the kills of one data folder found.
struct FolderReport {
  std::vector<std::string> faults;
  std::array<int, 7> storedOperations{};     // kills by how many of the cycle's operations were stored
  int killsBetweenWriteAndAnnouncement = 0;  // the store was one operation ahead of the output
};

class CrashSafetyTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Three short forest levels, so a cycle pays three wins in seconds; the boot finds no document.
    nlohmann::json levels = data.Read("levels.json");
    for (int level = 0; level < 3; ++level)
      levels["levels"][level]["modules"] = nlohmann::json::parse(
          R"([{"kind": "straight", "length": 10}, {"kind": "spiker_1", "period": 4.0, "phase": 1.2, "hold": 0.8},
              {"kind": "straight", "length": 10}])");
    data.Write("levels.json", levels);
    data.SetRemoteConfigUrl(refusing.Url("/AdsetupXML.xml"));

    // Every races cycle starts with only the first level open, so each of its wins unlocks one.
    const std::string& levelKey = FamilyCodes::LevelKey(AnimalType::forestAnimals);
    const nlohmann::json& rewards = levels["levelRewards"];
    races = {"races", {"--race", "forest:1:1"}, {{levelKey, 1}}, work.File("races.txt"), {}};
    std::ofstream(races.scriptFile) << kRacesScript;
    for (int level = 1; level <= 3; ++level)
      races.operations.push_back(
          {"the win of level " + std::to_string(level), rewards[level - 1].get<int>(), {{levelKey, level + 1}}});

    const std::string& ownershipKey = FamilyCodes::PurchasedKey(AnimalType::forestAnimals);
    const nlohmann::json animals = data.Read("animals.json")["forest"]["animals"];
    showroom = {"showroom",
                {},
                {{ownershipKey, kFreshForestOwnership}, {"falui", 0}, {GameEnumsData::isShare, std::string("false")}},
                work.File("showroom.txt"),
                {{"the share gift", kShareGiftCoins, {{GameEnumsData::isShare, std::string("true")}}}}};
    std::ofstream(showroom.scriptFile) << kShowroomScript;
    std::string ownership = kFreshForestOwnership;
    for (int animal = 1; animal <= 5; ++animal) {
      ownership[static_cast<std::size_t>(animal)] = '1';
      showroom.operations.push_back({"the buy of forest animal " + std::to_string(animal),
                                     -animals[animal]["price"].get<int>(),
                                     {{ownershipKey, ownership}, {"falui", animal}}});
    }
  }

  std::vector<std::string> Arguments(const fs::path& dataFolder, const Cycle& cycle) const {
    std::vector<std::string> arguments{
        "--headless", "--seed",        "5", "--data-dir", dataFolder.string(), "--assets", data.Path().string(),
        "--script",   cycle.scriptFile};
    arguments.insert(arguments.end(), cycle.arguments.begin(), cycle.arguments.end());
    return arguments;
  }

  // Sets the folder up for the cycle and returns the coins it starts with.
  int Prepare(const fs::path& dataFolder, const Cycle& cycle) const {
    WriteStoredProgress(dataFolder, cycle.prepared);
    return std::get<int>(ReadStoredProgress(dataFolder).at(GameEnum::totalCoins));
  }

  // Runs `cycle` once to its end on `dataFolder`, which proves its script; returns when it wrote.
  Timing RunWhole(const fs::path& dataFolder, const Cycle& cycle, FolderReport& report) const {
    const int coins = Prepare(dataFolder, cycle);
    const KilledRunOutcome run = RunProgramKilledAfter(Arguments(dataFolder, cycle), std::chrono::minutes(2));
    const std::string label = cycle.name + " cycle uninterrupted on " + dataFolder.string();
    if (run.killed || run.status != 0)
      report.faults.push_back(label + ": expected the script to pass, got " +
                              (run.killed ? "no end within 2 minutes" : "status " + std::to_string(run.status)));
    CycleCheck check(dataFolder, cycle, coins, run, label);
    for (std::string& fault : check.Faults()) report.faults.push_back(std::move(fault));
    if (check.AnnouncedOperations() != static_cast<int>(cycle.operations.size()))
      report.faults.push_back(label + ": expected " + std::to_string(cycle.operations.size()) +
                              " operations announced, got " + std::to_string(check.AnnouncedOperations()));
    const std::vector<Announcement> announced = Announcements(run);
    if (announced.empty()) return {run.elapsed, {0ms, run.elapsed}};
    // From about one operation's length before the first announcement to the last.
    const milliseconds spread = std::max<milliseconds>(
        20ms, (announced.back().at - announced.front().at) / std::max<std::size_t>(1, announced.size() - 1));
    return {run.elapsed, {std::max(0ms, announced.front().at - spread), announced.back().at}};
  }

  // One uninterrupted cycle of each kind measures how long a cycle lasts with the others running
  // beside it, and when it writes; then `kills` cycles are killed, every other one at a moment drawn
  // from the whole cycle and the rest at one drawn from the stretch where the operations happen.
  FolderReport KillRepeatedly(int folder, int kills) const {
    FolderReport report;
    const fs::path dataFolder = work.Path() / ("data" + std::to_string(folder));
    WriteStoredProgress(dataFolder, {{GameEnum::totalCoins, kStartingCoins}, {"firstTime", 1}});
    const Cycle* cycles[] = {&races, &showroom};
    const Timing timings[] = {RunWhole(dataFolder, races, report), RunWhole(dataFolder, showroom, report)};
    if (!report.faults.empty()) return report;
    std::mt19937 random(kSeed + static_cast<std::uint32_t>(folder));
    for (int kill = 0; kill < kills; ++kill) {
      const std::size_t kind = static_cast<std::size_t>(kill + folder) % 2;
      const Cycle& cycle = *cycles[kind];
      const bool whole = (kill / 2) % 2 == 0;
      const std::pair<milliseconds, milliseconds> span =
          whole ? std::pair{0ms, timings[kind].length} : timings[kind].writing;
      const double fraction = std::uniform_real_distribution<double>(0.0, 1.0)(random);
      const milliseconds delay =
          span.first +
          milliseconds(static_cast<long long>(fraction * static_cast<double>((span.second - span.first).count())));
      const int coins = Prepare(dataFolder, cycle);
      const KilledRunOutcome run = RunProgramKilledAfter(Arguments(dataFolder, cycle), delay);
      std::ostringstream label;
      label << "seed " << kSeed << ", folder " << folder << ", kill " << kill << " (" << cycle.name << " cycle, "
            << fraction << " of " << (whole ? "all of it" : "its writing") << ", " << delay.count() << " ms"
            << (run.killed ? "" : ", ended before the kill") << ")";
      CycleCheck check(dataFolder, cycle, coins, run, label.str());
      for (std::string& fault : check.Faults()) report.faults.push_back(std::move(fault));
      if (!run.killed && run.status != 0)
        report.faults.push_back(label.str() + ": expected the script to pass, got status " +
                                std::to_string(run.status));
      ++report.storedOperations[static_cast<std::size_t>(check.StoredOperation())];
      if (check.StoredOperation() > check.AnnouncedOperations()) ++report.killsBetweenWriteAndAnnouncement;
    }
    return report;
  }

  TestPort refusing{TestPort::Kind::refusing};
  TempFolder work;
  GameDataCopy data{work.Path() / "assets"};
  Cycle races;
  Cycle showroom;
};

TEST_F(CrashSafetyTest, AHundredKillsNeverLoseOrTearTheCoinBalance) {
  std::vector<FolderReport> reports(kFolders);
  std::vector<std::thread> threads;
  for (int folder = 0; folder < kFolders; ++folder)
    threads.emplace_back([&, folder] { reports[folder] = KillRepeatedly(folder, kKills / kFolders); });
  for (std::thread& thread : threads) thread.join();

  std::array<int, 7> stored{};
  int ahead = 0;
  for (const FolderReport& report : reports) {
    for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
    for (std::size_t i = 0; i < stored.size(); ++i) stored[i] += report.storedOperations[i];
    ahead += report.killsBetweenWriteAndAnnouncement;
  }
  std::cout << kKills << " kills; by how many of the cycle's operations were stored:";
  for (std::size_t i = 0; i < stored.size(); ++i) std::cout << " " << i << ": " << stored[i];
  std::cout << "; " << ahead << " between a write and its announcement\n";
}

}  // namespace
