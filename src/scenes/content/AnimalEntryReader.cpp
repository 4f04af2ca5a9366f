/*
 * Fills an AnimalEntry from its JSON object through a JsonFieldReader, which checks kind and range
 * and records the faults. A refused value leaves a default or a computed fallback behind, so
 * reading runs on to the end and only the error list tells whether the entry can be used. Read
 * takes the name and the price, then passes the nested objects to ReadColours, ReadShape and
 * ReadCall. Where a call carries its fallback as an argument the field may be left out; where
 * `value_or` follows the call, a missing field is an error.
 */
#include "scenes/content/AnimalEntryReader.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>

namespace {

using Shape = AnimalEntry::Shape;

// Capitals, digits, spaces, "_" and "-", starting with a capital: the names the showroom shows.
bool IsCapitalName(const std::string& name) {
  // The empty test has to come first, since `front` is undefined on an empty text. "FOX 2" passes;
  // "2 FOX" and "Fox" do not.
  if (name.empty() || name.front() < 'A' || name.front() > 'Z') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' || c == '-';
  });
}

// The lowest pitch a call may slide down to: below it the tone is a rattle, not a call.
constexpr float kLowestPitch = 20.0f;

}  // namespace

AnimalEntry AnimalEntryReader::Read(const nlohmann::json& entry, const std::string& where,
                                    std::vector<std::string>& errors) {
  AnimalEntry animal;
  // Without an object there is nothing to look up: the caller gets an entry with an empty name and
  // the defaults, plus this one error.
  if (!entry.is_object()) {
    errors.push_back(fmt::format("{}: must be an object, got {}", where, entry.type_name()));
    return animal;
  }
  // The name comes first so that every other message can name the animal.
  JsonFieldReader fields(entry, where, errors);
  if (std::optional<std::string> name = fields.Text("name")) {
    // A refused name is not stored. The empty name it leaves tells AnimalCatalog to keep the entry
    // out of its duplicate check.
    if (IsCapitalName(*name)) {
      animal.name = *name;
      // From here messages start like: animals.json: forest[1] "FOX". The nested readers copy this
      // text when Object creates them, so it must be set before colours, shape and call are
      // opened.
      fields.SetWhere(fmt::format("{} \"{}\"", where, animal.name));
    } else {
      fields.Fail("name", fmt::format("must be capitals (A-Z, 0-9, space, \"_\", \"-\"), got \"{}\"", *name));
    }
  }
  animal.price = fields.WholeNumber("price", 0).value_or(0);
  // A missing or wrong object is reported by Object; the struct's defaults then stay, and the
  // fields inside it are not reported one by one.
  if (auto colours = fields.Object("colours")) ReadColours(*colours, animal.colours);
  if (auto shape = fields.Object("shape")) ReadShape(*shape, animal.shape);
  if (auto call = fields.Object("call")) ReadCall(*call, animal.call);
  fields.RejectUnknown();
  return animal;
}

void AnimalEntryReader::ReadColours(JsonFieldReader& colours, AnimalEntry::Colours& out) {
  // Body, accent and dark must be given. Body and accent are read before the optional colours
  // because they serve as their fallbacks.
  out.body = colours.Colour("body").value_or(out.body);
  out.accent = colours.Colour("accent").value_or(out.accent);
  out.dark = colours.Colour("dark").value_or(out.dark);
  // The order below matters: muzzle falls back to head, which falls back to body. An animal that
  // gives only the three required colours therefore gets its muzzle in the body colour, and its
  // horns in the accent colour.
  out.head = colours.Colour("head", out.body);
  out.legs = colours.Colour("legs", out.body);
  out.horn = colours.Colour("horn", out.accent);
  out.muzzle = colours.Colour("muzzle", out.head);
  colours.RejectUnknown();
}

void AnimalEntryReader::ReadShape(JsonFieldReader& shape, Shape& out) {
  // These seven measures are required; the struct's values only stand in after an error.
  out.bodyLength = shape.Number("bodyLength", 0.3f, 4.0f).value_or(out.bodyLength);
  out.bodyHeight = shape.Number("bodyHeight", 0.3f, 3.0f).value_or(out.bodyHeight);
  out.bodyWidth = shape.Number("bodyWidth", 0.3f, 3.0f).value_or(out.bodyWidth);
  out.legLength = shape.Number("legLength", 0.1f, 3.0f).value_or(out.legLength);
  out.neckLength = shape.Number("neckLength", 0.0f, 3.0f).value_or(out.neckLength);
  out.headSize = shape.Number("headSize", 0.1f, 1.5f).value_or(out.headSize);
  out.tailLength = shape.Number("tailLength", 0.0f, 2.0f).value_or(out.tailLength);
  // Has to follow bodyWidth, as the fallback is a quarter of it: a width of 0.8 gives legs 0.2
  // thick. The fallback itself is not range-checked, but widths up to 3.0 give at most 0.75, below
  // the limit of 1.0.
  out.legThickness = shape.Number("legThickness", 0.05f, 1.0f, out.bodyWidth * 0.25f);
  out.legs = shape.WholeNumber("legs", 2, 4, 4);
  // The range 2 to 4 lets 3 through, so it is refused separately and replaced by 4, which keeps
  // `legs` at 2 or 4 for whoever uses the entry.
  if (out.legs == 3) {
    shape.Fail("legs", "must be 2 or 4, got 3");
    out.legs = 4;
  }
  out.neckAngle = shape.Number("neckAngle", 0.0f, 90.0f, out.neckAngle);
  out.snoutLength = shape.Number("snoutLength", 0.0f, 1.5f, 0.0f);
  // The table ties the file's spelling to the enumerator. A new enumerator cannot be chosen from
  // the file until its spelling is added here; the same holds for the tables below.
  out.torso = shape.Choice<Shape::Torso>(
      "torso", {{"capsule", Shape::Torso::capsule}, {"box", Shape::Torso::box}, {"sphere", Shape::Torso::sphere}},
      Shape::Torso::capsule);
  out.ears = shape.Choice<Shape::Ears>("ears",
                                       {{"none", Shape::Ears::none},
                                        {"pointed", Shape::Ears::pointed},
                                        {"round", Shape::Ears::round},
                                        {"tall", Shape::Ears::tall},
                                        {"big", Shape::Ears::big},
                                        {"floppy", Shape::Ears::floppy}},
                                       Shape::Ears::none);
  out.horns = shape.Choice<Shape::Horns>("horns",
                                         {{"none", Shape::Horns::none},
                                          {"antlers", Shape::Horns::antlers},
                                          {"broadAntlers", Shape::Horns::broadAntlers},
                                          {"horns", Shape::Horns::horns},
                                          {"noseHorn", Shape::Horns::noseHorn},
                                          {"ossicones", Shape::Horns::ossicones}},
                                         Shape::Horns::none);
  out.mane = shape.Choice<Shape::Mane>(
      "mane", {{"none", Shape::Mane::none}, {"lion", Shape::Mane::lion}, {"ridge", Shape::Mane::ridge}},
      Shape::Mane::none);
  out.pattern = shape.Choice<Shape::Pattern>("pattern",
                                             {{"none", Shape::Pattern::none},
                                              {"stripes", Shape::Pattern::stripes},
                                              {"spots", Shape::Pattern::spots},
                                              {"wool", Shape::Pattern::wool}},
                                             Shape::Pattern::none);
  // Left out, this is 8, not the struct's 0, even for an animal without a pattern. Whether there
  // is one is told by `pattern` alone; a written 0 is an error.
  out.patternCount = shape.WholeNumber("patternCount", 1, 40, 8);
  out.tail = shape.Choice<Shape::Tail>("tail",
                                       {{"thin", Shape::Tail::thin},
                                        {"bushy", Shape::Tail::bushy},
                                        {"puff", Shape::Tail::puff},
                                        {"curly", Shape::Tail::curly},
                                        {"tuft", Shape::Tail::tuft},
                                        {"fan", Shape::Tail::fan}},
                                       Shape::Tail::thin);
  out.muzzle = shape.Choice<Shape::Muzzle>("muzzle",
                                           {{"pointed", Shape::Muzzle::pointed},
                                            {"elongated", Shape::Muzzle::elongated},
                                            {"round", Shape::Muzzle::round},
                                            {"cat", Shape::Muzzle::cat},
                                            {"broad", Shape::Muzzle::broad},
                                            {"disc", Shape::Muzzle::disc},
                                            {"bulbous", Shape::Muzzle::bulbous}},
                                           Shape::Muzzle::round);
  out.feet = shape.Choice<Shape::Feet>("feet", {{"hooves", Shape::Feet::hooves}, {"paws", Shape::Feet::paws}},
                                       Shape::Feet::hooves);
  // The flags accept only JSON true and false; a 1 or a "true" in quotes is reported and counts as
  // false.
  out.trunk = shape.Flag("trunk", false);
  out.tusks = shape.Flag("tusks", false);
  out.beak = shape.Flag("beak", false);
  out.comb = shape.Flag("comb", false);
  out.wattle = shape.Flag("wattle", false);
  out.wings = shape.Flag("wings", false);
  // Has to stay last: a field read after this line would already have been reported as unknown.
  shape.RejectUnknown();
}

void AnimalEntryReader::ReadCall(JsonFieldReader& call, AnimalEntry::Call& out) {
  out.pitch = call.Number("pitch", 40.0f, 4000.0f).value_or(out.pitch);
  out.sweep = call.Number("sweep", -3000.0f, 3000.0f).value_or(out.sweep);
  out.noise = call.Number("noise", 0.0f, 1.0f).value_or(out.noise);
  out.length = call.Number("length", 0.1f, 3.0f).value_or(out.length);
  out.repeats = call.WholeNumber("repeats", 1, 8, 1);
  out.wave = call.Choice<Waveform>("wave",
                                   {{"sine", Waveform::Sine},
                                    {"square", Waveform::Square},
                                    {"triangle", Waveform::Triangle},
                                    {"sawtooth", Waveform::Sawtooth}},
                                   Waveform::Sawtooth);
  // The sum needs its own check, since both numbers can be in range and still end too low: 100
  // with -80 ends at 20 and passes, 100 with -90 ends at 10 and fails. A refused pitch counts here
  // as the default 300.
  if (out.pitch + out.sweep < kLowestPitch) {
    call.Fail("sweep",
              fmt::format("must leave the pitch at {} Hz or more, got {} from {}", kLowestPitch, out.sweep, out.pitch));
    // Without a sweep the call holds its pitch, which is 40 or more and so above the limit.
    out.sweep = 0.0f;
  }
  call.RejectUnknown();
}
