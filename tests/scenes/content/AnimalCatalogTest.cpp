// animals.json: the shipped file, and the messages broken files give.
#include "scenes/content/AnimalCatalog.h"

#include "core/FamilyCodes.h"
#include "scenes/ShippedAnimals.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using nlohmann::json;

// Holds AnimalCatalog to the shipped animals.json and to damaged input. The shipped file is loaded
// and its values checked against the rules of the game, such as rising prices and distinct looks.
// For the damaged input, the shipped JSON is read into a document, a copy is changed in memory and
// its text goes to AnimalCatalog::Parse, so the file on disk stays as it is. A refused input gives
// no catalog but a list of messages, which the tests compare with the expected wording and which
// Joined lays out for the failure output.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// Reads the file as plain JSON, without the catalog's own checks, so that a test can break it
// before the catalog sees it. An unreadable file leaves the text empty, and json::parse then
// throws, which fails the calling test. Each caller gets its own document to change.
json ShippedDocument() {
  std::ifstream in(ShippedAnimalsFile());
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

TEST(AnimalCatalogTest, ShippedFileLoadsWithoutErrors) {
  const AnimalCatalog::LoadResult loaded = AnimalCatalog::Load(ShippedAssets());
  EXPECT_TRUE(loaded.errors.empty()) << "expected no errors, got:" << Joined(loaded.errors);
  // The loop below reads through the catalog, so the test has to stop here if there is none.
  ASSERT_TRUE(loaded.catalog.has_value());
  for (AnimalType family : FamilyCodes::families) {
    const AnimalCatalog::Family& animals = loaded.catalog->Of(family);
    SCOPED_TRACE(std::string(AnimalCatalog::FamilyKey(family)));
    // The file and the counts in FamilyCodes must agree, so adding an animal means changing both.
    // The check is an ASSERT because front() and the loop below rely on the list being filled.
    ASSERT_EQ(static_cast<int>(animals.animals.size()), FamilyCodes::AnimalCount(family));
    EXPECT_EQ(animals.animals.front().price, 0) << "expected the first animal free";
    // Starts at 1 because each price is compared with the one before it. The rise is strict: two
    // animals at the same price fail, and with the first at 0 no later animal can be free.
    for (std::size_t i = 1; i < animals.animals.size(); ++i)
      EXPECT_GT(animals.animals[i].price, animals.animals[i - 1].price)
          << "expected prices rising along the showroom at " << animals.animals[i].name;
  }
  // Find takes a name without a family, so the search through the farming list below is what
  // proves where the animal belongs.
  const AnimalEntry* chicken = loaded.catalog->Find("CHICKEN");
  ASSERT_NE(chicken, nullptr) << "expected an animal named CHICKEN";
  const auto& farming = loaded.catalog->Of(AnimalType::farmingAnimals).animals;
  EXPECT_TRUE(std::any_of(farming.begin(), farming.end(), [](const AnimalEntry& a) { return a.name == "CHICKEN"; }))
      << "expected CHICKEN among the farming animals";
  // Two legs differ from the four an animal gets when the file gives no count, so this also shows
  // that a given value wins over the default.
  EXPECT_EQ(chicken->shape.legs, 2);
  EXPECT_TRUE(chicken->shape.wings);
}

TEST(AnimalCatalogTest, ShippedPricesAreWithinReachOfAFewWins) {
  // Level rewards run from about 100 to 500 coins: the dearest animal should take about ten wins.
  const AnimalCatalog* catalog = ShippedAnimals();
  ASSERT_NE(catalog, nullptr);
  // The limit is for one animal, not for a whole family. At a middling reward of 300 coins, 2500
  // coins take 9 wins; at 500 coins they take 5, and at 100 coins 25.
  for (AnimalType family : FamilyCodes::families)
    for (const AnimalEntry& animal : catalog->Of(family).animals)
      EXPECT_LE(animal.price, 2500) << "expected " << animal.name << " at most 2500 coins, got " << animal.price;
}

TEST(AnimalCatalogTest, ShippedAnimalsAreAllDifferent) {
  const AnimalCatalog* catalog = ShippedAnimals();
  ASSERT_NE(catalog, nullptr);
  // Both sets span all the families, so a farming animal may not repeat the look of a forest one
  // either. Values are compared exactly, and a difference in one of the four proportions is
  // enough.
  std::set<std::tuple<float, float, float, float>> proportions;
  std::set<std::tuple<float, float, float>> bodyColours;
  int count = 0;
  for (AnimalType family : FamilyCodes::families)
    for (const AnimalEntry& animal : catalog->Of(family).animals) {
      ++count;
      const AnimalEntry::Shape& s = animal.shape;
      // emplace both stores the tuple and tells whether it was new: its second is false when an
      // equal one is already in the set.
      EXPECT_TRUE(proportions.emplace(s.bodyLength, s.bodyHeight, s.legLength, s.neckLength).second)
          << animal.name << " has the proportions of an animal before it";
      const glm::vec3& c = animal.colours.body;
      EXPECT_TRUE(bodyColours.emplace(c.r, c.g, c.b).second) << animal.name << " has the colour of an animal before it";
    }
  // 6 forest, 6 african and 5 farming animals. Without the count, empty families would pass the
  // loops above unnoticed.
  EXPECT_EQ(count, 17);
}

TEST(AnimalCatalogTest, ShippedCloseUpsAreTheTallAnimals) {
  const AnimalCatalog* catalog = ShippedAnimals();
  ASSERT_NE(catalog, nullptr);
  const AnimalCatalog::Family& african = catalog->Of(AnimalType::africanAnimals);
  std::set<std::string> closeUps;
  // zoomIndex holds places in the family's own list, here 4 for GIRAFFE and 5 for ELEPHANT.
  // Collecting names in a set makes the order of the indices irrelevant, and at() throws on an
  // index outside the list.
  for (int index : african.zoomIndex) closeUps.insert(african.animals.at(static_cast<std::size_t>(index)).name);
  EXPECT_EQ(closeUps, (std::set<std::string>{"GIRAFFE", "ELEPHANT"}));
}

TEST(AnimalCatalogTest, MissingFileNamesTheFile) {
  const AnimalCatalog::LoadResult loaded = AnimalCatalog::Load(AssetFiles("/nonexistent"));
  EXPECT_FALSE(loaded.catalog.has_value());
  ASSERT_EQ(loaded.errors.size(), 1u);
  // Only the start of the message is compared, so the wording after it may change freely.
  EXPECT_TRUE(loaded.errors[0].starts_with("animals.json: cannot be read")) << "got " << loaded.errors[0];
}

// One row of the table below: what labels the failure output, and breakIt changes the document it
// is given in place. The expected text is compared in full, so rewording a message in the catalog
// means changing its row here too.
struct BrokenCase {
  const char* what;
  std::function<void(json&)> breakIt;
  std::string expected;  // one of the messages, whole
};

// Each case breaks one thing of the shipped file. Its animals in order: forest DEER RABBIT FOX WOLF
// BEAR MOOSE, african ZEBRA LION CHEETAH RHINO GIRAFFE ELEPHANT, farming COW PIG SHEEP CHICKEN HORSE.
const std::vector<BrokenCase> kBrokenCases{
    {"price of the wrong type", [](json& d) { d["african"]["animals"][2]["price"] = "cheap"; },
     R"(animals.json: african[2] "CHEETAH": "price" must be a whole number ≥ 0, got "cheap")"},
    {"negative price", [](json& d) { d["african"]["animals"][4]["price"] = -5; },
     R"(animals.json: african[4] "GIRAFFE": "price" must be a whole number ≥ 0, got -5)"},
    {"fractional price", [](json& d) { d["forest"]["animals"][3]["price"] = 99.5; },
     R"(animals.json: forest[3] "WOLF": "price" must be a whole number ≥ 0, got 99.5)"},
    {"price beyond a whole number's range", [](json& d) { d["forest"]["animals"][3]["price"] = 1ull << 40; },
     R"(animals.json: forest[3] "WOLF": "price" must be a whole number ≥ 0, got 1099511627776)"},
    {"missing price", [](json& d) { d["farming"]["animals"][1].erase("price"); },
     R"(animals.json: farming[1] "PIG": "price" is missing)"},
    {"missing nested field", [](json& d) { d["forest"]["animals"][1]["shape"].erase("legLength"); },
     R"(animals.json: forest[1] "RABBIT": "shape.legLength" is missing)"},
    {"missing object", [](json& d) { d["forest"]["animals"][2].erase("colours"); },
     R"(animals.json: forest[2] "FOX": "colours" is missing)"},
    {"object of the wrong type", [](json& d) { d["forest"]["animals"][2]["call"] = 3; },
     R"(animals.json: forest[2] "FOX": "call" must be an object, got 3)"},
    {"number out of range", [](json& d) { d["african"]["animals"][5]["shape"]["legLength"] = 9; },
     R"(animals.json: african[5] "ELEPHANT": "shape.legLength" must be a number from 0.1 to 3, got 9)"},
    {"number given as a list",
     [](json& d) {
       // Both numbers lie within 0.1 to 3, so it is the list that is refused and not a value in
       // it.
       d["african"]["animals"][5]["call"]["length"] = json::array({1, 2});
     },
     R"(animals.json: african[5] "ELEPHANT": "call.length" must be a number from 0.1 to 3, got array)"},
    {"number of the wrong type", [](json& d) { d["african"]["animals"][5]["call"]["pitch"] = "high"; },
     R"(animals.json: african[5] "ELEPHANT": "call.pitch" must be a number from 40 to 4000, got "high")"},
    {"three legs", [](json& d) { d["farming"]["animals"][3]["shape"]["legs"] = 3; },
     R"(animals.json: farming[3] "CHICKEN": "shape.legs" must be 2 or 4, got 3)"},
    {"bad colour", [](json& d) { d["farming"]["animals"][0]["colours"]["body"] = "#12345G"; },
     R"(animals.json: farming[0] "COW": "colours.body" must be a colour "#RRGGBB", got "#12345G")"},
    {"unknown choice", [](json& d) { d["forest"]["animals"][0]["shape"]["ears"] = "huge"; },
     R"(animals.json: forest[0] "DEER": "shape.ears" must be one of "none", "pointed", "round", "tall", "big", )"
     R"("floppy", got "huge")"},
    {"flag of the wrong type", [](json& d) { d["farming"]["animals"][3]["shape"]["wings"] = "yes"; },
     R"(animals.json: farming[3] "CHICKEN": "shape.wings" must be true or false, got "yes")"},
    {"misspelt field", [](json& d) { d["forest"]["animals"][4]["prize"] = 10; },
     R"(animals.json: forest[4] "BEAR": "prize" is not a known field)"},
    {"misspelt nested field", [](json& d) { d["forest"]["animals"][4]["shape"]["tailLenght"] = 1; },
     R"(animals.json: forest[4] "BEAR": "shape.tailLenght" is not a known field)"},
    {"sweep below any pitch", [](json& d) { d["forest"]["animals"][4]["call"]["sweep"] = -100; },
     R"(animals.json: forest[4] "BEAR": "call.sweep" must leave the pitch at 20 Hz or more, got -100 from 110)"},
    {"name not in capitals", [](json& d) { d["forest"]["animals"][0]["name"] = "Deer"; },
     R"(animals.json: forest[0]: "name" must be capitals (A-Z, 0-9, space, "_", "-"), got "Deer")"},
    {"missing name", [](json& d) { d["african"]["animals"][1].erase("name"); },
     R"(animals.json: african[1]: "name" is missing)"},
    {"entry not an object", [](json& d) { d["african"]["animals"][1] = 5; },
     R"(animals.json: african[1]: must be an object, got number)"},
    {"too few animals", [](json& d) { d["farming"]["animals"].erase(4); },
     R"(animals.json: "farming.animals" must hold 5 animals, got 4)"},
    {"too many animals", [](json& d) { d["forest"]["animals"].push_back(d["forest"]["animals"][5]); },
     R"(animals.json: "forest.animals" must hold 6 animals, got 7)"},
    {"first animal not free", [](json& d) { d["african"]["animals"][0]["price"] = 50; },
     R"(animals.json: african[0] "ZEBRA": "price" must be 0, the first animal of a family is free, got 50)"},
    {"duplicate name across families", [](json& d) { d["african"]["animals"][3]["name"] = "DEER"; },
     R"(animals.json: african[3] "DEER": "name" is already used by forest[0])"},
    {"duplicate name in a family", [](json& d) { d["farming"]["animals"][4]["name"] = "PIG"; },
     R"(animals.json: farming[4] "PIG": "name" is already used by farming[1])"},
    {"missing family", [](json& d) { d.erase("african"); }, R"(animals.json: "african" is missing)"},
    {"unknown family", [](json& d) { d["jungle"] = json::object(); }, R"(animals.json: "jungle" is not a known field)"},
    {"close-up beyond the family",
     [](json& d) {
       // Six animals have the indices 0 to 5, so 4 is valid and 6 is not. The message has to point
       // at the second entry, zoomIndex[1].
       d["african"]["zoomIndex"] = {4, 6};
     },
     R"(animals.json: "african.zoomIndex[1]" must be an animal of the family, 0 to 5, got 6)"},
    {"close-up twice",
     [](json& d) {
       // 4 is a valid index among the five farming animals, which leaves the repetition as the
       // only mistake.
       d["farming"]["zoomIndex"] = {4, 4};
     },
     R"(animals.json: "farming.zoomIndex[1]" lists animal 4 a second time)"},
    {"not an object at the top", [](json& d) { d = json::array(); },
     R"(animals.json: must be an object of the three families, got array)"},
};

TEST(AnimalCatalogTest, EachBrokenInputNamesTheEntryAndTheField) {
  const json shipped = ShippedDocument();
  for (const BrokenCase& broken : kBrokenCases) {
    SCOPED_TRACE(broken.what);
    // A fresh copy for each case keeps the damage of one row out of the next.
    json document = shipped;
    broken.breakIt(document);
    // The document goes back to text so that it passes through the same parsing as a file's
    // contents. In the first row the price of african animal 2 becomes "cheap", and the message
    // must name african[2], CHEETAH and the price. No file name is passed here, yet the messages
    // begin with animals.json, the name Parse uses by default.
    const AnimalCatalog::LoadResult loaded = AnimalCatalog::Parse(document.dump());
    EXPECT_FALSE(loaded.catalog.has_value()) << "expected no catalog from a broken file";
    // The expected message only has to be among those reported, because one change can break
    // several rules: the seventh forest animal is a copy of MOOSE, so it repeats a name as well as
    // exceeding the count.
    EXPECT_NE(std::find(loaded.errors.begin(), loaded.errors.end(), broken.expected), loaded.errors.end())
        << "expected the message\n  " << broken.expected << "\ngot:" << Joined(loaded.errors);
  }
}

TEST(AnimalCatalogTest, BadJsonSaysWhereTheParserStopped) {
  // The stray comma is the fault: on the second line it follows two spaces, the quoted key, a
  // colon, a space and the brace, which makes it column 14.
  const AnimalCatalog::LoadResult loaded = AnimalCatalog::Parse("{\n  \"forest\": {,\n}", "animals.json");
  EXPECT_FALSE(loaded.catalog.has_value());
  ASSERT_EQ(loaded.errors.size(), 1u) << Joined(loaded.errors);
  EXPECT_TRUE(loaded.errors[0].starts_with("animals.json: not valid JSON: parse error at line 2, column 14"))
      << "got " << loaded.errors[0];
}

TEST(AnimalCatalogTest, NumberBeyondAnyDoubleIsBadJson) {
  // 1e400 is well-formed JSON but larger than a double can hold, about 1.8e308. The JSON library
  // reports that as an out-of-range error and not as a parse error, so Parse has to turn both
  // kinds into a message.
  const AnimalCatalog::LoadResult loaded = AnimalCatalog::Parse(R"({"forest": {"zoomIndex": [1e400]}})");
  EXPECT_FALSE(loaded.catalog.has_value());
  ASSERT_EQ(loaded.errors.size(), 1u) << Joined(loaded.errors);
  EXPECT_TRUE(loaded.errors[0].starts_with("animals.json: not valid JSON: number overflow"))
      << "got " << loaded.errors[0];
}

TEST(AnimalCatalogTest, OnePassReportsEveryProblem) {
  json document = ShippedDocument();
  // Three unrelated mistakes, one in each family and at different depths: a negative price, a call
  // length under the minimum of 0.1 and a torso that is not among the choices.
  document["forest"]["animals"][1]["price"] = -1;
  document["farming"]["animals"][3]["call"]["length"] = 0;
  document["african"]["animals"][2]["shape"]["torso"] = "cube";
  const AnimalCatalog::LoadResult loaded = AnimalCatalog::Parse(document.dump());
  // The exact count works both ways: fewer messages mean that checking stopped early, more mean
  // that one mistake was reported twice or set off another.
  EXPECT_EQ(loaded.errors.size(), 3u) << "expected one message per broken field, got:" << Joined(loaded.errors);
}

TEST(AnimalCatalogTest, OptionalFieldsTakeTheirDefaults) {
  // The deer gives no head, legs or tail-style colours and no leg count: they follow the body.
  const AnimalCatalog* catalog = ShippedAnimals();
  ASSERT_NE(catalog, nullptr);
  // Find gives a pointer that is used unchecked here, so this test depends on the shipped file
  // keeping DEER, and WOLF below.
  const AnimalEntry& deer = *catalog->Find("DEER");
  EXPECT_EQ(deer.colours.head, deer.colours.body);
  EXPECT_EQ(deer.colours.legs, deer.colours.body);
  EXPECT_EQ(deer.shape.legs, 4);
  EXPECT_EQ(deer.call.repeats, 1);
  // Horns fall back to the accent colour and not to the body as head and legs do, so they need a
  // check of their own.
  const AnimalEntry& wolf = *catalog->Find("WOLF");
  EXPECT_EQ(wolf.colours.horn, wolf.colours.accent) << "expected horns in the accent colour when not given";
}

}  // namespace
