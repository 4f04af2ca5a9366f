#pragma once
// Reads one animal of animals.json: its name, price, colours, shape and call, each field checked for
// kind and range. Problems are added to the reader's errors; the entry holds fallbacks for those fields.
#include "scenes/content/AnimalEntry.h"
#include "scenes/content/JsonFieldReader.h"

class AnimalEntryReader {
public:
  // `entry` is the animal's object; `where` names its place in the file ("animals.json: forest[1]").
  static AnimalEntry Read(const nlohmann::json& entry, const std::string& where, std::vector<std::string>& errors);

private:
  static void ReadColours(JsonFieldReader& colours, AnimalEntry::Colours& out);
  static void ReadShape(JsonFieldReader& shape, AnimalEntry::Shape& out);
  static void ReadCall(JsonFieldReader& call, AnimalEntry::Call& out);
};
