/*
 * Looks up fields of one JSON object, checks their kind and range, and words the complaints. The
 * lookups go through Field, which notes each key asked for in read_; RejectUnknown later reports
 * the keys nobody asked for, so it must be called after the last lookup. Faults are appended to
 * the caller's error list, which has to outlive the reader, and the lookup then answers nothing or
 * the fallback. Object makes a reader for a nested object that shares the list but keeps its own
 * set of keys.
 */
#include "scenes/content/JsonFieldReader.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// Bounds keep their own type, so 0.1f reads "0.1"; a whole number without an upper bound reads "≥ 0".
template <class T>
std::string RangeText(T min, T max, std::string_view kind) {
  // The type's largest value stands for "no upper bound", so the message does not print it as a
  // limit.
  if (max == std::numeric_limits<T>::max()) return fmt::format("{} ≥ {}", kind, min);
  return fmt::format("{} from {} to {}", kind, min, max);
}

// Reads the digits as one base-16 number and scales it to 0..1: "80" is 8 * 16 + 0 = 128, which
// gives about 0.502. Capital and small letters both count.
std::optional<float> HexChannel(std::string_view digits) {
  int value = 0;
  for (char digit : digits) {
    // The cast is needed because the character tests are undefined for negative values, which
    // bytes above 127 can be.
    if (!std::isxdigit(static_cast<unsigned char>(digit))) return std::nullopt;
    const int nibble = std::isdigit(static_cast<unsigned char>(digit))
                           ? digit - '0'
                           : std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10;
    value = value * 16 + nibble;
  }
  return static_cast<float>(value) / 255.0f;
}

std::optional<glm::vec3> ParseColour(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  // Exactly "#" and six digits: the short "#RGB" and forms with alpha are refused. The fixed
  // length also keeps the offsets 1, 3 and 5 below inside the text.
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  const std::string_view digits(text);
  const auto r = HexChannel(digits.substr(1, 2)), g = HexChannel(digits.substr(3, 2)),
             b = HexChannel(digits.substr(5, 2));
  if (!r || !g || !b) return std::nullopt;
  return glm::vec3(*r, *g, *b);
}

}  // namespace

// Cuts the library's leading tag, such as "[json.exception.parse_error.101] ", and keeps the
// readable rest; a message without the tag comes back whole.
std::string JsonErrorText(const nlohmann::json::exception& error) {
  const std::string message = error.what();
  const std::size_t end = message.find("] ");
  return message.starts_with("[json.exception.") && end != std::string::npos ? message.substr(end + 2) : message;
}

std::string JsonFieldReader::Shown(const nlohmann::json& value) {
  constexpr std::size_t kLongest = 40;
  // Objects and lists are shown by kind only, as their content could fill pages.
  if (value.is_structured()) return value.type_name();
  // Without the `replace` handler, `dump` throws on text that is not valid UTF-8, and the error
  // message itself would fail.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string where, std::vector<std::string>& errors,
                                 std::string prefix)
    : object_(object), where_(std::move(where)), errors_(&errors), prefix_(std::move(prefix)) {}

bool JsonFieldReader::Has(std::string_view key) const {
  return object_.is_object() && object_.find(key) != object_.end();
}

// Builds the full path of the field: with the prefix "shape." and the field "legs" a message reads
// animals.json: forest[1] "FOX": "shape.legs" must be 2 or 4, got 3.
void JsonFieldReader::Fail(std::string_view field, std::string_view message) {
  errors_->push_back(fmt::format("{}: \"{}{}\" {}", where_, prefix_, field, message));
}

void JsonFieldReader::FailWithValue(std::string_view key, std::string_view expectation, const nlohmann::json& value) {
  Fail(key, fmt::format("must be {}, got {}", expectation, Shown(value)));
}

// Null means there is no such field, and if it was required that is already reported, so callers
// return without a second error. The pointer leads into the JSON object and is valid only while
// that lives.
const nlohmann::json* JsonFieldReader::Field(std::string_view key, bool required) {
  // Noted before the lookup and before any check, so a field with a bad value is reported once for
  // its value and not again as unknown.
  read_.emplace(key);
  if (object_.is_object())
    if (auto found = object_.find(key); found != object_.end()) return &*found;
  if (required) Fail(key, "is missing");
  return nullptr;
}

std::optional<float> JsonFieldReader::Number(std::string_view key, float min, float max) {
  const nlohmann::json* value = Field(key, true);
  if (!value) return std::nullopt;
  if (value->is_number()) {
    const double number = value->get<double>();
    if (std::isfinite(number) && number >= min && number <= max) return static_cast<float>(number);
  }
  FailWithValue(key, RangeText(min, max, "a number"), *value);
  return std::nullopt;
}

std::optional<int> JsonFieldReader::WholeNumber(std::string_view key, int min, int max) {
  const nlohmann::json* value = Field(key, true);
  if (!value) return std::nullopt;
  // Unsigned and signed integers both arrive here; anything past int's range fails the range test.
  if (value->is_number_integer()) {
    // The parser stores non-negative whole numbers as unsigned. One beyond the signed 64-bit range
    // would turn negative when read as signed, so the upper bound is tested on the unsigned value
    // first.
    const bool inRange = value->is_number_unsigned()
                             ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::max(max, 0)) &&
                                   value->get<std::int64_t>() >= min
                             : value->get<std::int64_t>() >= min && value->get<std::int64_t>() <= max;
    if (inRange) return static_cast<int>(value->get<std::int64_t>());
  }
  FailWithValue(key, RangeText(min, max, "a whole number"), *value);
  return std::nullopt;
}

std::optional<std::string> JsonFieldReader::Text(std::string_view key) {
  const nlohmann::json* value = Field(key, true);
  if (!value) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  FailWithValue(key, "a text", *value);
  return std::nullopt;
}

std::optional<glm::vec3> JsonFieldReader::Colour(std::string_view key) {
  const nlohmann::json* value = Field(key, true);
  if (!value) return std::nullopt;
  if (auto colour = ParseColour(*value)) return colour;
  FailWithValue(key, "a colour \"#RRGGBB\"", *value);
  return std::nullopt;
}

// Only a field that is absent takes the fallback silently. One that is present but wrong, a null
// included, is an error and then takes the fallback as well. The fallback is not checked against
// the range.
float JsonFieldReader::Number(std::string_view key, float min, float max, float fallback) {
  if (!Has(key)) {
    read_.emplace(key);
    return fallback;
  }
  return Number(key, min, max).value_or(fallback);
}

int JsonFieldReader::WholeNumber(std::string_view key, int min, int max, int fallback) {
  if (!Has(key)) {
    read_.emplace(key);
    return fallback;
  }
  return WholeNumber(key, min, max).value_or(fallback);
}

bool JsonFieldReader::Flag(std::string_view key, bool fallback) {
  const nlohmann::json* value = Field(key, false);
  if (!value) return fallback;
  if (value->is_boolean()) return value->get<bool>();
  FailWithValue(key, "true or false", *value);
  return fallback;
}

glm::vec3 JsonFieldReader::Colour(std::string_view key, const glm::vec3& fallback) {
  if (!Has(key)) {
    read_.emplace(key);
    return fallback;
  }
  return Colour(key).value_or(fallback);
}

// Nothing is answered both for an absent field and for an unknown name; only the second adds an
// error, which lists the allowed names. The comparison is exact, capitals included.
std::optional<std::string> JsonFieldReader::ChoiceName(std::string_view key,
                                                       const std::vector<std::string_view>& names) {
  const nlohmann::json* value = Field(key, false);
  if (!value) return std::nullopt;
  if (value->is_string())
    for (std::string_view name : names)
      if (value->get_ref<const std::string&>() == name) return std::string(name);
  std::string allowed;
  for (std::string_view name : names) allowed += fmt::format("{}\"{}\"", allowed.empty() ? "" : ", ", name);
  FailWithValue(key, "one of " + allowed, *value);
  return std::nullopt;
}

std::optional<JsonFieldReader> JsonFieldReader::Object(std::string_view key) {
  const nlohmann::json* value = Field(key, true);
  if (!value) return std::nullopt;
  // The prefix grows with each level, so "shape" becomes "shape." in front of the nested fields.
  // The place text is copied as it stands now; changing it later does not reach this reader.
  if (value->is_object()) return JsonFieldReader(*value, where_, *errors_, prefix_ + std::string(key) + ".");
  FailWithValue(key, "an object", *value);
  return std::nullopt;
}

// Checks only that the value is a list: an empty one passes, and the elements are the caller's to
// check.
const nlohmann::json* JsonFieldReader::Array(std::string_view key) {
  const nlohmann::json* value = Field(key, true);
  if (!value) return nullptr;
  if (value->is_array()) return value;
  FailWithValue(key, "a list", *value);
  return nullptr;
}

// Looks at this object's own keys only. A nested object needs this call on its own reader, or its
// unknown fields go unreported.
void JsonFieldReader::RejectUnknown() {
  if (!object_.is_object()) return;
  for (const auto& [key, value] : object_.items())
    if (!read_.contains(key)) Fail(key, "is not a known field");
}
