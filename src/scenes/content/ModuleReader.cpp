/*
 * Reads one module in stages, each needing the one before: the kind's name, the kind, the fields
 * that kind has, and last the rules that tie fields together. The kind decides which fields are
 * asked for, so a field that belongs to another kind is reported as unknown. Faults go to the
 * caller's list, and a module is answered only if reading it added none.
 */
#include "scenes/content/ModuleReader.h"

#include "scenes/content/JsonFieldReader.h"
#include "scenes/content/RecipeNames.h"
#include "scenes/models/obstacles/ObstacleTiming.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>

namespace {

constexpr float kMinCurveDegrees = 5.0f;

// Leaves the field at its default when the value is missing or bad; the reader has reported it by
// then.
void Take(std::optional<float> value, float& field) {
  if (value) field = *value;
}

// The kind's own fields; a missing or malformed one is reported by the reader.
void ReadKindFields(JsonFieldReader& fields, TrackModule& module) {
  if (IsObstacle(module.kind)) {
    Take(fields.Number("period", 1.5f, 10.0f), module.period);
    module.phase = fields.Number("phase", 0.0f, 10.0f, 0.0f);
  }
  switch (module.kind) {
    case ModuleKind::straight: Take(fields.Number("length", 2.0f, 400.0f), module.length); break;
    case ModuleKind::gap:
    case ModuleKind::bridge: Take(fields.Number("length", 4.0f, 12.0f), module.length); break;
    case ModuleKind::curve:
      Take(fields.Number("angle", -180.0f, 180.0f), module.angle);
      Take(fields.Number("radius", 12.0f, 200.0f), module.radius);
      break;
    case ModuleKind::pendulam: Take(fields.Number("swing", 20.0f, 75.0f), module.swing); break;
    case ModuleKind::chain: Take(fields.Number("swing", 20.0f, 70.0f), module.swing); break;
    case ModuleKind::rotator: break;
    case ModuleKind::rotatorLong: module.side = fields.Choice("side", RecipeNames::Sides(), TrackSide::left); break;
    // `arms` may be left out and is then 1, as `side` is left and `phase` is 0; fields read
    // through `Take` are required.
    case ModuleKind::rotatingPendulam: module.arms = fields.WholeNumber("arms", 1, 3, 1); break;
    case ModuleKind::spiker_1: Take(fields.Number("hold", 0.1f, 5.0f), module.hold); break;
    case ModuleKind::hammer:
    case ModuleKind::spring:
      Take(fields.Number("hold", 0.1f, 5.0f), module.hold);
      module.side = fields.Choice("side", RecipeNames::Sides(), TrackSide::left);
      break;
  }
}

// Faults of two fields together, or of a field against the kind's own motion.
void CheckTogether(JsonFieldReader& fields, const TrackModule& module) {
  // The range check lets -180 to 180 through, including 0, so nearly straight curves are caught
  // here: -3 is refused, -5 passes.
  if (module.kind == ModuleKind::curve && std::abs(module.angle) < kMinCurveDegrees)
    fields.Fail("angle", fmt::format("must turn at least {} degrees either way", kMinCurveDegrees));
  if (!IsObstacle(module.kind)) return;
  if (module.phase >= module.period) fields.Fail("phase", "must be below \"period\"");
  const float motion = ObstacleTiming::MotionSeconds(module.kind);
  if (motion <= 0.0f) return;
  // The part's motion, its hold and the clear time must all fit in one cycle. If the motion took 1
  // s and the clear time were 0.5 s, a period of 3 would allow a hold of 1.5 at most.
  const float most = module.period - motion - ObstacleTiming::kMinClearSeconds;
  if (module.hold > most)
    fields.Fail("hold", fmt::format("must leave {} s of each cycle clear: at most {:.2f} with this \"period\"",
                                    ObstacleTiming::kMinClearSeconds, most));
}

}  // namespace

std::optional<TrackModule> ModuleReader::Read(const nlohmann::json& entry, const std::string& context,
                                              std::vector<std::string>& errors) {
  if (!entry.is_object()) {
    errors.push_back(fmt::format("{}: must be an object with a \"kind\"", context));
    return std::nullopt;
  }
  JsonFieldReader fields(entry, context, errors);
  const std::optional<std::string> kindName = fields.Text("kind");
  // Without a kind there is no telling which fields belong here, so the rest of the entry goes
  // unchecked.
  if (!kindName) return std::nullopt;
  // From here on messages carry the kind as well, as in: module 3 ("hammer").
  fields.SetWhere(fmt::format("{} (\"{}\")", context, *kindName));
  const std::optional<ModuleKind> kind = RecipeNames::ModuleKindNamed(*kindName);
  if (!kind) {
    errors.push_back(
        fmt::format("{}: unknown module kind; expected one of {}", fields.Where(), RecipeNames::ModuleKindList()));
    return std::nullopt;
  }

  // The list may already hold faults of earlier modules, so success is judged by its growth, not
  // by its being empty.
  const std::size_t before = errors.size();
  TrackModule module;
  module.kind = *kind;
  ReadKindFields(fields, module);
  // Must follow the reading of the kind's fields, since a field counts as known only once it was
  // asked for.
  fields.RejectUnknown();
  // Skipped after a field fault: a missing period would stand at 0, and a phase of 0 would then be
  // reported as not below it.
  if (errors.size() == before) CheckTogether(fields, module);
  if (errors.size() != before) return std::nullopt;
  return module;
}
