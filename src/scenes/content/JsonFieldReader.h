#pragma once
// Strict reading of one JSON object of a data file. Every field that is missing, of the wrong kind or
// out of range adds one message naming the file, the entry and the field, e.g.
//   animals.json: african[2] "GIRAFFE": "price" must be a whole number ≥ 0, got -5
// and the read answers the fallback (or nothing), so one pass reports every problem of the entry.
// Fields the reader never asked for are reported by `RejectUnknown`, which catches misspelt keys.
#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A parse error as a data file's message shows it: nlohmann's messages start with
// "[json.exception.parse_error.101] "; the rest says where and why.
std::string JsonErrorText(const nlohmann::json::exception& error);

class JsonFieldReader {
public:
  // `where` names the object ("animals.json: forest[1] \"BEAR\""); `prefix` is put before every
  // field name of a nested object ("shape.").
  JsonFieldReader(const nlohmann::json& object, std::string where, std::vector<std::string>& errors,
                  std::string prefix = "");

  bool Has(std::string_view key) const;

  // Required fields answer nothing when missing or bad.
  std::optional<float> Number(std::string_view key, float min, float max);
  std::optional<int> WholeNumber(std::string_view key, int min, int max = std::numeric_limits<int>::max());
  std::optional<std::string> Text(std::string_view key);
  std::optional<glm::vec3> Colour(std::string_view key);
  // Optional fields answer the fallback when absent (and when bad, after reporting it).
  float Number(std::string_view key, float min, float max, float fallback);
  int WholeNumber(std::string_view key, int min, int max, int fallback);
  bool Flag(std::string_view key, bool fallback);
  glm::vec3 Colour(std::string_view key, const glm::vec3& fallback);
  // One of `names`, answered as the matching value.
  template <class E>
  E Choice(std::string_view key, const std::vector<std::pair<std::string_view, E>>& names, E fallback);

  // A required nested object, read with this reader's file, entry and errors.
  std::optional<JsonFieldReader> Object(std::string_view key);
  // A required array; its elements are the caller's to read.
  const nlohmann::json* Array(std::string_view key);

  // Reports every field of the object that was not read.
  void RejectUnknown();

  // Adds "<where>: \"<prefix><field>\" <message>".
  void Fail(std::string_view field, std::string_view message);
  const std::string& Where() const { return where_; }
  // A value as messages show it: cut when long; lists and objects by their kind only, since writing
  // out one nested deep enough could run out of stack.
  static std::string Shown(const nlohmann::json& value);
  // Once an entry's name is read, later messages name the entry by it.
  void SetWhere(std::string where) { where_ = std::move(where); }

private:
  // The field, marked as read; null and reported when missing and `required`.
  const nlohmann::json* Field(std::string_view key, bool required);
  void FailWithValue(std::string_view key, std::string_view expectation, const nlohmann::json& value);
  std::optional<std::string> ChoiceName(std::string_view key, const std::vector<std::string_view>& names);

  const nlohmann::json& object_;
  std::string where_;
  std::vector<std::string>* errors_;
  std::string prefix_;
  std::set<std::string, std::less<>> read_;
};

template <class E>
E JsonFieldReader::Choice(std::string_view key, const std::vector<std::pair<std::string_view, E>>& names, E fallback) {
  std::vector<std::string_view> allowed;
  for (const auto& [name, value] : names) allowed.push_back(name);
  const std::optional<std::string> chosen = ChoiceName(key, allowed);
  for (const auto& [name, value] : names)
    if (chosen && *chosen == name) return value;
  return fallback;
}
