/*
 * Walks the table of rows, moves each named attribute into the values and stops at the first row
 * that fails. For each row, Read calls Take for the text or number, Cut to split a list into
 * numbers, and StartPictures for the downloads tied to that row. A row may ask to be cut only
 * after the next one is taken, so Read carries one pending row along. Take and Cut return a reason
 * on failure and nothing on success, so a result that holds a value ends the reading.
 */
#include "promo/AdsetupParser.h"

#include "platform/xml/StrictNumbers.h"
#include "platform/xml/XmlDocument.h"

namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Joins several lambdas into one visitor. The using line puts their call operators into one
// overload set; without it a call would be ambiguous.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Lets the compiler deduce the list of lambda types from the braces where the visitor is made.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A kind of number the document holds: how it is read, and why a text is none.
template <class Number>
struct NumberKind {
  std::optional<Number> (*parse)(std::string_view);
  NumberFault (*fault)(std::string_view);
  const char* name;
};
constexpr NumberKind<int> kWholeNumber{ParseWholeNumber, WholeNumberFault, "a whole number"};
constexpr NumberKind<float> kDecimal{ParseDecimal, DecimalFault, "a decimal number"};

// "is not a whole number", or "is out of range for a whole number" when it is written as one.
template <class Number>
std::string NotA(const NumberKind<Number>& kind, std::string_view text) {
  // Only called for a text its parse function refused; for a valid number the fault function would
  // answer "range".
  return (kind.fault(text) == NumberFault::range ? "is out of range for " : "is not ") + std::string(kind.name);
}

// Cuts `text` at every "_" and reads each piece as a `kind`; the entries, or why not.
template <class Number>
std::optional<std::string> CutInto(std::string_view text, std::vector<Number>& entries,
                                   const NumberKind<Number>& kind) {
  // Filled apart and moved over at the end, so a list with a bad entry leaves `entries` as it was.
  std::vector<Number> cut;
  std::size_t start = 0;
  // Entries count from 1 in messages. "3_5_" yields 3 and 5, then an empty third piece, so the
  // answer is "entry 3 of '3_5_' is empty"; an empty text fails at entry 1 the same way.
  for (int index = 1;; ++index) {
    const std::size_t end = text.find('_', start);
    // The last piece has no "_" after it and runs to the end of the text.
    const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
    const std::string where = "entry " + std::to_string(index) + " of " + Quoted(text);
    if (piece.empty()) return where + " is empty";
    const std::optional<Number> number = kind.parse(piece);
    if (!number) return where + ", " + Quoted(piece) + ", " + NotA(kind, piece);
    cut.push_back(*number);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  entries = std::move(cut);
  return std::nullopt;
}

}  // namespace

AdsetupOutcome AdsetupParser::Read(std::string_view text) {
  const XmlDocument::LoadResult loaded = XmlDocument::Load(text);
  // The fault names row 1, where reading would have begun, while the last row read stays 0.
  if (!loaded.document) return {0, AdsetupFault{1, "the document is not XML: " + loaded.error}};
  return Read(*loaded.document);
}

AdsetupOutcome AdsetupParser::Read(const XmlDocument& document) {
  AdsetupOutcome outcome;
  if (const std::string_view root = document.Root().Name(); root != kAdsetupRoot) {
    outcome.fault = AdsetupFault{1, "the root element is " + std::string(root) + ", not " + std::string(kAdsetupRoot)};
    return outcome;
  }
  // The row whose list still waits to be cut. It needs a row after it, as nothing is cut once the
  // loop ends.
  const AdsetupRow* uncut = nullptr;
  for (const AdsetupRow& row : AdsetupRows()) {
    if (std::optional<std::string> fault = Take(document, row)) {
      outcome.fault = AdsetupFault{row.number, std::move(*fault)};
      return outcome;
    }
    // Set before any cutting: if row n waits for row n + 1 and its list is bad, the fault names
    // row n while the last row read is n + 1.
    outcome.lastRowRead = row.number;
    if (uncut) {
      if (std::optional<std::string> fault = Cut(*uncut)) {
        outcome.fault = AdsetupFault{uncut->number, std::move(*fault)};
        return outcome;
      }
      uncut = nullptr;
    }
    if (row.cutAfterNextRow) {
      uncut = &row;
    } else if (std::optional<std::string> fault = Cut(row)) {
      outcome.fault = AdsetupFault{row.number, std::move(*fault)};
      return outcome;
    }
    // Reached only when the row was taken and the cuts due at this point succeeded, so a fault
    // here starts none of its pictures.
    StartPictures(row.number);
  }
  return outcome;
}

std::optional<std::string> AdsetupParser::Take(const XmlDocument& document, const AdsetupRow& row) {
  const std::string path = std::string(kAdsetupRoot) + "/" + std::string(row.element);
  const XmlElement element = document.Find(path);
  if (!element.Exists()) return "there is no element " + path;
  const std::optional<std::string_view> value = element.Attribute(row.attribute);
  if (!value) return "the element " + std::string(row.element) + " has no attribute " + std::string(row.attribute);
  // Generic because the two number kinds are different types. It reads `value`, so it may run only
  // after the check above.
  const auto malformed = [&](const auto& kind) {
    return std::optional<std::string>(Quoted(*value) + " " + NotA(kind, *value));
  };
  // The visitor's branches must agree on one return type, so each lambda spells it out. The last
  // one is a template and loses to an exact match, which leaves it the list destinations; it
  // stores their text, and Cut makes the entries.
  return std::visit(Overloaded{
                        [&](const AdsetupText& text) -> std::optional<std::string> {
                          values_.*text.field = std::string(*value);
                          return std::nullopt;
                        },
                        [&](const AdsetupInteger& integer) -> std::optional<std::string> {
                          const std::optional<int> number = ParseWholeNumber(*value);
                          if (!number) return malformed(kWholeNumber);
                          values_.*integer.field = *number;
                          return std::nullopt;
                        },
                        [&](const AdsetupDecimal& decimal) -> std::optional<std::string> {
                          const std::optional<float> number = ParseDecimal(*value);
                          if (!number) return malformed(kDecimal);
                          values_.*decimal.field = *number;
                          return std::nullopt;
                        },
                        [&](const AdsetupMediatorDelay&) -> std::optional<std::string> {
                          const std::optional<int> number = ParseWholeNumber(*value);
                          if (!number) return malformed(kWholeNumber);
                          // This number goes to the hook alone and is not kept in the values.
                          // Without a hook it must still be well formed.
                          if (hooks_.adDelay) hooks_.adDelay(*number);
                          return std::nullopt;
                        },
                        [&](const auto& list) -> std::optional<std::string> {
                          values_.*list.text = std::string(*value);
                          return std::nullopt;
                        },
                    },
                    row.destination);
}

std::optional<std::string> AdsetupParser::Cut(const AdsetupRow& row) {
  // Reads the text Take stored, so Take must have succeeded for the same row. Destinations that
  // are no list have nothing to cut and count as success.
  if (const auto* list = std::get_if<AdsetupDecimalList>(&row.destination))
    return CutInto(values_.*list->text, values_.*list->entries, kDecimal);
  if (const auto* list = std::get_if<AdsetupIntegerList>(&row.destination))
    return CutInto(values_.*list->text, values_.*list->entries, kWholeNumber);
  return std::nullopt;
}

void AdsetupParser::StartPictures(int afterRow) {
  // The address is looked up in the values at this moment, so a picture's afterRow must not come
  // before the row that fills its address.
  if (!hooks_.picture) return;
  for (const AdsetupPictureStart& start : AdsetupPictureStarts())
    if (start.afterRow == afterRow) hooks_.picture(start, values_.*start.url);
}
