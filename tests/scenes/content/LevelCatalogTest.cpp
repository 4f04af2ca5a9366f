// levels.json: the shipped file, and the messages broken files give.
#include "scenes/content/LevelCatalog.h"

#include "scenes/ShippedLevels.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Starts each line with a line break and an indent, so the list can follow "got:" in a failure
// message. An empty list gives an empty text. The tests below mostly damage one valid document,
// pass its text to LevelCatalog::Parse and print the errors this way when the result is not the
// expected one.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// Twenty small valid levels and their rewards: each case below breaks one thing in it.
json ValidDocument() {
  // One obstacle between two straights is enough for a valid level. It also leaves module 3 as a
  // place where a gap is allowed, because the obstacle comes before it.
  json level = {{"theme", "meadow"},
                {"modules",
                 {{{"kind", "straight"}, {"length", 20}},
                  {{"kind", "pendulam"}, {"period", 4}, {"swing", 40}},
                  {{"kind", "straight"}, {"length", 20}}}}};
  json document = {{"levels", json::array()}, {"levelRewards", json::array()}};
  for (int i = 0; i < LevelCatalog::kLevelCount; ++i) {
    document["levels"].push_back(level);
    // Rewards run from 100 for level 1 to 100 + 20 * 19 = 480 for level 20, well inside the
    // accepted 1 to 100000.
    document["levelRewards"].push_back(100 + 20 * i);
  }
  return document;
}

// Counts levels and modules from 1, as the error messages do: Module(d, 7, 3) is levels[6],
// modules[2]. The result refers into the document, so assigning to it replaces the module. Use it
// only for modules that exist, since indexing a JSON array past its end fills it with nulls; the
// cases that need more modules append them with push_back.
json& Module(json& document, int level, int module) { return document["levels"][level - 1]["modules"][module - 1]; }

TEST(LevelCatalogTest, ShippedFileLoadsWithTwentyLevelsAndRisingRewards) {
  // Load works on a folder of assets and finds levels.json in it by itself, hence the parent path.
  const LevelCatalog::Result loaded = LevelCatalog::Load(AssetFiles(ShippedLevelsFile().parent_path()));
  EXPECT_TRUE(loaded.errors.empty()) << "expected no errors, got:" << Joined(loaded.errors);
  ASSERT_TRUE(loaded.catalog.has_value());
  ASSERT_EQ(loaded.catalog->Levels().size(), 20u);
  const std::vector<int>& rewards = loaded.catalog->LevelRewards();
  ASSERT_EQ(rewards.size(), 20u);
  // Together with the strict rise checked below, these two bounds keep every shipped reward
  // between 80 and 600 coins.
  EXPECT_GE(rewards.front(), 80) << "expected level 1 to pay about 100 coins, got " << rewards.front();
  EXPECT_LE(rewards.back(), 600) << "expected level 20 to pay about 500 coins, got " << rewards.back();
  // Starts at 1 because each reward is compared with the one before it. Entry i belongs to level i
  // + 1.
  for (std::size_t i = 1; i < rewards.size(); ++i)
    EXPECT_GT(rewards[i], rewards[i - 1]) << "expected the reward of level " << i + 1 << " above the one before";
}

// Guards the ground the broken cases stand on: if the undamaged document had an error, each of
// them would see one error too many.
TEST(LevelCatalogTest, ValidDocumentParses) {
  const LevelCatalog::Result parsed = LevelCatalog::Parse(ValidDocument().dump());
  EXPECT_TRUE(parsed.errors.empty()) << "expected no errors, got:" << Joined(parsed.errors);
  EXPECT_TRUE(parsed.catalog.has_value());
}

// Faults inside levels lock those levels, each with its first fault; a fault of the file as a whole
// leaves no catalogue to play from.
TEST(LevelCatalogTest, FaultsInsideLevelsLockOnlyThoseLevels) {
  json document = ValidDocument();
  // Index 6 is level 7, which gets two faults here. Index 11 below is level 12 and gets one, so
  // the file has three errors but only two faulty levels.
  document["levels"][6]["aiSpeed"] = "fast";
  document["levels"][6]["theme"] = "jungle";
  document["levels"][11]["modules"] = json::array();
  const LevelCatalog::Result parsed = LevelCatalog::Parse(document.dump());
  // Any error at all leaves catalog empty. The levels that can still be used are offered
  // separately, through withLockedLevels.
  EXPECT_FALSE(parsed.catalog.has_value());
  EXPECT_EQ(parsed.errors.size(), 3u) << Joined(parsed.errors);
  ASSERT_TRUE(parsed.withLockedLevels.has_value());
  const LevelCatalog& catalog = *parsed.withLockedLevels;
  for (int level = 1; level <= LevelCatalog::kLevelCount; ++level) {
    // The comparison works both ways: the two faulty levels must have a fault text, and the other
    // eighteen must have none.
    const bool locked = level == 7 || level == 12;
    EXPECT_EQ(!catalog.Fault(level).empty(), locked) << "level " << level << ": " << catalog.Fault(level);
  }
  // The lock keeps whichever of the two faults was reported first, so this does not depend on
  // whether the theme or the speed is checked first.
  EXPECT_EQ(catalog.Fault(7), parsed.errors[0]);
  EXPECT_NE(catalog.Fault(12).find("levels.json: level 12"), std::string::npos) << catalog.Fault(12);
  // Level 8 comes right after a locked level, so it would suffer first if reading stopped at a
  // fault.
  EXPECT_FALSE(catalog.Level(8).modules.empty()) << "expected the other levels read in full";

  // The level faults are still in the document. The rewards now fail as a whole, and that alone
  // takes away the catalogue with locked levels too.
  document["levelRewards"] = "x";
  EXPECT_FALSE(LevelCatalog::Parse(document.dump()).withLockedLevels.has_value());
}

TEST(LevelCatalogTest, EveryFieldReachesTheRecipe) {
  json document = ValidDocument();
  json& level = document["levels"][3];
  // The speed and flags differ from the defaults, so a field that is dropped shows up. Fractions
  // such as 12.5, 1.25 and 0.75 are exact in a float, so plain equality works below. The order
  // keeps the gap rules: the gap follows an obstacle, and the later opening is a bridge because
  // only the first may be open.
  level = {{"theme", "snow"},
           {"aiSpeed", 19},
           {"randomAiSpeed", true},
           {"randomAiStop", true},
           {"modules",
            {{{"kind", "straight"}, {"length", 12.5}},
             {{"kind", "hammer"}, {"period", 3.5}, {"phase", 1.25}, {"hold", 0.75}, {"side", "right"}},
             {{"kind", "curve"}, {"angle", -45}, {"radius", 30}},
             {{"kind", "gap"}, {"length", 6}},
             {{"kind", "rotatingPendulam"}, {"period", 3}},
             {{"kind", "chain"}, {"period", 4}, {"swing", 55}},
             {{"kind", "bridge"}, {"length", 9.5}}}}};
  const LevelCatalog::Result parsed = LevelCatalog::Parse(document.dump());
  ASSERT_TRUE(parsed.catalog.has_value()) << "expected the document to parse, got:" << Joined(parsed.errors);
  // The catalogue counts levels from 1, so Level(4) is the entry at index 3 that was replaced
  // above.
  const LevelRecipe& recipe = parsed.catalog->Level(4);
  EXPECT_EQ(recipe.theme, Theme::snow);
  EXPECT_EQ(recipe.aiSpeed, 19.0f);
  EXPECT_TRUE(recipe.randomAiSpeed);
  EXPECT_TRUE(recipe.randomAiStop);
  // The checks below index up to module 6, so a shorter list must stop the test.
  ASSERT_EQ(recipe.modules.size(), 7u);
  EXPECT_EQ(recipe.modules[0].length, 12.5f);
  const TrackModule& hammer = recipe.modules[1];
  EXPECT_EQ(hammer.kind, ModuleKind::hammer);
  EXPECT_EQ(hammer.period, 3.5f);
  EXPECT_EQ(hammer.phase, 1.25f);
  EXPECT_EQ(hammer.hold, 0.75f);
  EXPECT_EQ(hammer.side, TrackSide::right);
  EXPECT_EQ(recipe.modules[2].angle, -45.0f);
  EXPECT_EQ(recipe.modules[2].radius, 30.0f);
  EXPECT_EQ(recipe.modules[3].kind, ModuleKind::gap);
  // This module gives only its kind and period, so its arms and phase show the defaults.
  EXPECT_EQ(recipe.modules[4].arms, 1) << "expected one arm when none is given";
  EXPECT_EQ(recipe.modules[4].phase, 0.0f) << "expected no wait when no phase is given";
  EXPECT_EQ(recipe.modules[5].swing, 55.0f);
  EXPECT_EQ(recipe.modules[6].kind, ModuleKind::bridge);
  EXPECT_EQ(recipe.modules[6].length, 9.5f);
  // Level 1 is still the plain valid level, which names no speed. The default of 20 is also the
  // top of the accepted range of 18 to 20.
  EXPECT_EQ(parsed.catalog->Level(1).aiSpeed, 20.0f) << "expected the opponent at 20 when no speed is given";
  EXPECT_FALSE(parsed.catalog->Level(1).randomAiStop);
}

struct BrokenCase {
  const char* what;
  std::function<void(json&)> breakIt;
  // Only a part of the message, looked up with find. A row may leave out the file name or cut off
  // a long tail, such as the list of known kinds.
  std::string expected;
};

class BrokenLevels : public ::testing::TestWithParam<BrokenCase> {};

// Exactly one error is demanded, so a row must break a single rule, and the parser must not report
// the consequences of a fault as faults of their own.
TEST_P(BrokenLevels, NameTheLevelTheModuleAndTheField) {
  json document = ValidDocument();
  GetParam().breakIt(document);
  const LevelCatalog::Result parsed = LevelCatalog::Parse(document.dump());
  EXPECT_FALSE(parsed.catalog.has_value()) << "expected no catalogue from a broken file";
  ASSERT_EQ(parsed.errors.size(), 1u) << "expected exactly one error, got:" << Joined(parsed.errors);
  EXPECT_NE(parsed.errors.front().find(GetParam().expected), std::string::npos)
      << "expected an error containing\n  " << GetParam().expected << "\ngot\n  " << parsed.errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    LevelCatalogTest, BrokenLevels,
    ::testing::Values(
        BrokenCase{"period zero",
                   [](json& d) {
                     // The period of 0 is the only fault: the hold is given and the kind is known.
                     // That the hold cannot fit into such a period must not be reported as a
                     // second error.
                     Module(d, 7, 3) = {{"kind", "hammer"}, {"period", 0}, {"hold", 0.5}};
                   },
                   "levels.json: level 7, module 3 (\"hammer\"): \"period\" must be a number from 1.5 to 10, got 0"},
        BrokenCase{"period missing", [](json& d) { Module(d, 2, 2).erase("period"); },
                   "levels.json: level 2, module 2 (\"pendulam\"): \"period\" is missing"},
        BrokenCase{"period a text", [](json& d) { Module(d, 2, 2)["period"] = "slow"; },
                   "level 2, module 2 (\"pendulam\"): \"period\" must be a number from 1.5 to 10, got \"slow\""},
        BrokenCase{"unknown kind", [](json& d) { Module(d, 5, 2)["kind"] = "hammr"; },
                   "levels.json: level 5, module 2 (\"hammr\"): unknown module kind; expected one of \"straight\""},
        BrokenCase{"kind missing", [](json& d) { Module(d, 5, 1).erase("kind"); },
                   "levels.json: level 5, module 1: \"kind\" is missing"},
        BrokenCase{"module not an object", [](json& d) { Module(d, 1, 2) = 7; },
                   "levels.json: level 1, module 2: must be an object with a \"kind\""},
        BrokenCase{"misspelt field", [](json& d) { Module(d, 3, 1)["lenght"] = 4; },
                   "level 3, module 1 (\"straight\"): \"lenght\" is not a known field"},
        BrokenCase{"field of another kind", [](json& d) { Module(d, 3, 2)["hold"] = 1; },
                   "level 3, module 2 (\"pendulam\"): \"hold\" is not a known field"},
        BrokenCase{"phase of a whole period", [](json& d) { Module(d, 8, 2)["phase"] = 4; },
                   "level 8, module 2 (\"pendulam\"): \"phase\" must be below \"period\""},
        BrokenCase{"hold leaving no clear time",
                   [](json& d) {
                     // The message allows a hold of at most 0.48 in a 2 s period. Beyond the 1 s
                     // kept clear, another 2 - 1 - 0.48 = 0.52 s is therefore not available to the
                     // hold.
                     Module(d, 9, 2) = {{"kind", "spiker_1"}, {"period", 2}, {"hold", 1}};
                   },
                   "level 9, module 2 (\"spiker_1\"): \"hold\" must leave 1 s of each cycle clear: at most 0.48"},
        BrokenCase{"side unknown",
                   [](json& d) {
                     Module(d, 4, 2) = {{"kind", "spring"}, {"period", 3}, {"hold", 0.5}, {"side", "middle"}};
                   },
                   "level 4, module 2 (\"spring\"): \"side\" must be one of \"left\", \"right\", got \"middle\""},
        BrokenCase{"arms not whole",
                   [](json& d) {
                     // 2.5 lies inside the range of 1 to 3, so only the rule of a whole number is
                     // broken.
                     Module(d, 6, 2) = {{"kind", "rotatingPendulam"}, {"period", 3}, {"arms", 2.5}};
                   },
                   "level 6, module 2 (\"rotatingPendulam\"): \"arms\" must be a whole number from 1 to 3, got 2.5"},
        BrokenCase{"curve too slight",
                   [](json& d) {
                     // The limit applies to the size of the turn, whatever its direction: 2 is
                     // refused here, while the -45 of the recipe test passes.
                     Module(d, 10, 1) = {{"kind", "curve"}, {"angle", 2}, {"radius", 40}};
                   },
                   "level 10, module 1 (\"curve\"): \"angle\" must turn at least 5 degrees either way"},
        BrokenCase{"curve too tight",
                   [](json& d) {
                     Module(d, 10, 1) = {{"kind", "curve"}, {"angle", 90}, {"radius", 5}};
                   },
                   "level 10, module 1 (\"curve\"): \"radius\" must be a number from 12 to 200, got 5"},
        BrokenCase{"gap too long",
                   [](json& d) {
                     // Module 3 comes after the obstacle, so a gap is allowed there and only its
                     // length is wrong: 20 against a limit of 12.
                     Module(d, 11, 3) = {{"kind", "gap"}, {"length", 20}};
                   },
                   "level 11, module 3 (\"gap\"): \"length\" must be a number from 4 to 12, got 20"},
        BrokenCase{"gap before the first obstacle",
                   [](json& d) {
                     // The length of 6 is valid and the level still has its obstacle, but that
                     // comes second, after the gap.
                     Module(d, 9, 1) = {{"kind", "gap"}, {"length", 6}};
                   },
                   "levels.json: level 9, module 1 (\"gap\"): a jump gap must come after the level's first obstacle"},
        BrokenCase{"gap after a gap",
                   [](json& d) {
                     Module(d, 12, 3) = {{"kind", "gap"}, {"length", 6}};
                     // Index 11 is the same level 12 whose module 3 has just become a gap, so this
                     // one lands at module 4. It is also a second open gap, yet only the rule
                     // about neighbouring gaps may be reported.
                     d["levels"][11]["modules"].push_back({{"kind", "gap"}, {"length", 6}});
                   },
                   "level 12, module 4 (\"gap\"): a jump gap must not follow another gap"},
        BrokenCase{"second open gap",
                   [](json& d) {
                     // These become modules 4, 5 and 6 of level 13. The straight between the gaps
                     // keeps them from being neighbours, so only the rule of one open gap is
                     // broken, and the later gap gets the blame.
                     d["levels"][12]["modules"].push_back({{"kind", "gap"}, {"length", 6}});
                     d["levels"][12]["modules"].push_back({{"kind", "straight"}, {"length", 20}});
                     d["levels"][12]["modules"].push_back({{"kind", "gap"}, {"length", 8}});
                   },
                   "level 13, module 6 (\"gap\"): only a level's first jump gap may be open; make this one a "
                   "\"bridge\""},
        BrokenCase{"bridge too short",
                   [](json& d) {
                     // A bridge has the same length range as a gap, 4 to 12.
                     Module(d, 11, 3) = {{"kind", "bridge"}, {"length", 2}};
                   },
                   "level 11, module 3 (\"bridge\"): \"length\" must be a number from 4 to 12, got 2"},
        BrokenCase{"bridge length missing",
                   [](json& d) {
                     Module(d, 11, 3) = {{"kind", "bridge"}};
                   },
                   "level 11, module 3 (\"bridge\"): \"length\" is missing"},
        BrokenCase{"level without an obstacle",
                   [](json& d) {
                     // Replaces the level's only obstacle, leaving three straights, which do not
                     // count as obstacles.
                     Module(d, 4, 2) = {{"kind", "straight"}, {"length", 30}};
                   },
                   "levels.json: level 4: a level needs at least one obstacle"},
        BrokenCase{"no modules", [](json& d) { d["levels"][13]["modules"] = json::array(); },
                   "levels.json: level 14: \"modules\" must hold 1 to 60 modules, got 0"},
        BrokenCase{"theme unknown", [](json& d) { d["levels"][4]["theme"] = "moon"; },
                   "levels.json: level 5: \"theme\" must be one of \"meadow\", \"forest\", \"desert\", \"snow\", got "
                   "\"moon\""},
        BrokenCase{"theme missing", [](json& d) { d["levels"][4].erase("theme"); },
                   "levels.json: level 5: \"theme\" is missing"},
        BrokenCase{"opponent too fast", [](json& d) { d["levels"][2]["aiSpeed"] = 25; },
                   "levels.json: level 3: \"aiSpeed\" must be a number from 18 to 20, got 25"},
        BrokenCase{"flag not a flag", [](json& d) { d["levels"][2]["randomAiStop"] = "yes"; },
                   "levels.json: level 3: \"randomAiStop\" must be true or false, got \"yes\""},
        BrokenCase{"level not an object", [](json& d) { d["levels"][15] = "level"; },
                   "levels.json: level 16: must be an object with \"theme\" and \"modules\""},
        BrokenCase{"nineteen levels", [](json& d) { d["levels"].erase(19); },
                   "levels.json: \"levels\" must hold 20 levels, got 19"},
        BrokenCase{"nineteen rewards", [](json& d) { d["levelRewards"].erase(0); },
                   "levels.json: \"levelRewards\" must hold 20 entries, one per level, got 19"},
        BrokenCase{"reward below one", [](json& d) { d["levelRewards"][3] = -5; },
                   "levels.json: levelRewards entry 4: must be a whole number of coins from 1 to 100000, got -5"},
        BrokenCase{"rewards missing", [](json& d) { d.erase("levelRewards"); },
                   "levels.json: \"levelRewards\" is missing"},
        BrokenCase{"unknown top-level field", [](json& d) { d["levelReward"] = 1; },
                   "levels.json: \"levelReward\" is not a known field"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
      std::string name = info.param.what;
      // GoogleTest takes only letters, digits and underscores in a test name, so "period zero"
      // becomes "period_zero". Two cases must not become equal this way. The cast is needed
      // because isalnum is undefined for negative char values.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(LevelCatalogTest, EveryBrokenLevelIsReportedInOnePass) {
  json document = ValidDocument();
  Module(document, 2, 2)["period"] = -1;
  Module(document, 17, 1)["kind"] = "ramp";
  // The last entry, index 19, is reported as entry 20. Its 0 is just below the smallest reward of
  // 1.
  document["levelRewards"][19] = 0;
  const LevelCatalog::Result parsed = LevelCatalog::Parse(document.dump());
  ASSERT_EQ(parsed.errors.size(), 3u) << "expected three errors, got:" << Joined(parsed.errors);
  // The order is fixed too: faults come in the order of the levels, and those of the rewards after
  // them.
  EXPECT_NE(parsed.errors[0].find("level 2, module 2"), std::string::npos) << parsed.errors[0];
  EXPECT_NE(parsed.errors[1].find("level 17, module 1"), std::string::npos) << parsed.errors[1];
  EXPECT_NE(parsed.errors[2].find("levelRewards entry 20"), std::string::npos) << parsed.errors[2];
}

TEST(LevelCatalogTest, TextThatIsNotADocumentIsReportedNotThrown) {
  // 1e999 is well-formed JSON but no double: the parser reports it as out of range.
  for (const char* text :
       {"", "{\"levels\": [", "[1, 2, 3]", "null", "{\"levels\": 1e999}", "{\"levelRewards\": [100, 31e99950]}"}) {
    // The texts cover an empty file, a cut one, two roots that are no object, and two numbers too
    // large for a double. An exception leaving Parse would fail the test as well.
    const LevelCatalog::Result parsed = LevelCatalog::Parse(text);
    EXPECT_FALSE(parsed.catalog.has_value()) << "expected no catalogue from '" << text << "'";
    ASSERT_EQ(parsed.errors.size(), 1u) << "expected one error for '" << text << "', got:" << Joined(parsed.errors);
    // A search from the back that may start no later than position 0 can match only at the
    // beginning, so this is a prefix check.
    EXPECT_EQ(parsed.errors.front().rfind("levels.json: ", 0), 0u)
        << "expected the file named, got " << parsed.errors.front();
  }
}

TEST(LevelCatalogTest, ARewardNestedDeepIsShownByItsKindWithoutWritingItOut) {
  // Writing out a value recurses once per level of nesting; this deep, that would exhaust the stack.
  constexpr int kDepth = 1000000;
  // The brackets balance, so this is well-formed JSON, and the fault lies in the reward's type and
  // not in the syntax.
  const std::string text = "{\"levelRewards\": [" + std::string(kDepth, '[') + std::string(kDepth, ']') + "]}";
  const LevelCatalog::Result parsed = LevelCatalog::Parse(text);
  EXPECT_FALSE(parsed.catalog.has_value());
  const std::string expected =
      "levels.json: levelRewards entry 1: must be a whole number of coins from 1 to 100000, got array";
  // The document also lacks its levels and holds a single reward, so the message is looked for
  // anywhere in the list instead of at a fixed place.
  EXPECT_NE(std::find(parsed.errors.begin(), parsed.errors.end(), expected), parsed.errors.end())
      << "expected '" << expected << "', got:" << Joined(parsed.errors);
}

TEST(LevelCatalogTest, MissingFileIsNamed) {
  const LevelCatalog::Result loaded = LevelCatalog::Load(AssetFiles("/nonexistent"));
  ASSERT_EQ(loaded.errors.size(), 1u);
  EXPECT_EQ(loaded.errors.front(), "levels.json: cannot be read from /nonexistent/levels.json: there is no such file");
}

}  // namespace
