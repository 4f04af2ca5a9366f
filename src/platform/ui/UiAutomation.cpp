#include "platform/ui/UiAutomation.h"

#include "platform/automation/Automation.h"
#include "platform/input/InputQueue.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LiveComponent.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <cmath>
#include <ostream>
#include <string>

namespace {

// The script's own finger, apart from the mouse and real touches.
constexpr int kScriptPointerId = 1000;

bool IsElement(const SceneObject& object) {
  return LiveComponent<Graphic>(object) || LiveComponent<Button>(object) || LiveComponent<Slider>(object);
}

std::string TextOf(const SceneObject& object) {
  // An element's own live text wins. A button without one gives the first live label found among
  // its children, and everything else gives an empty text.
  if (const Text* text = LiveComponent<Text>(object)) return text->text;
  if (LiveComponent<Button>(object))
    for (const Text* label : object.GetComponentsInChildren<Text>())
      if (IsLive(*label)) return label->text;
  return "";
}

float AlphaOf(const UiNode& node) {
  const Graphic* graphic = LiveComponent<Graphic>(*node.object);
  // A button with no live graphic on its own object is judged by its target graphic. With neither,
  // the opacity of the groups is all there is to report.
  if (!graphic)
    if (const Button* button = LiveComponent<Button>(*node.object)) graphic = button->targetGraphic.Get();
  const float alpha = graphic ? graphic->EffectiveOpacity() : node.group.opacity;
  // Four places are plenty for a script and keep the dump readable.
  return std::round(alpha * 10000.0f) / 10000.0f;
}

nlohmann::json UiSection(Engine& engine) {
  nlohmann::json elements = nlohmann::json::array();
  for (const UiNode& node : UiSystem::Of(engine).Nodes()) {
    if (!IsElement(*node.object)) continue;
    elements.push_back({{"name", node.object->name},
                        {"text", TextOf(*node.object)},
                        {"interactable", UiSystem::IsInteractable(*node.object)},
                        {"alpha", AlphaOf(node)}});
  }
  return elements;
}

// The shown UI element of that name (earliest in hierarchy order), or a failure telling why there is none.
UiNode FindShown(Engine& engine, const std::string& verb, const std::string& name) {
  // The node is returned by value, because the list it comes from is gone once the loop ends.
  for (const UiNode& node : UiSystem::Of(engine).Nodes())
    if (node.object->name == name) return node;
  const std::string cannot = "cannot " + verb + " '" + name + "': ";
  // The name is not among the shown nodes, so all objects are searched just for the reason.
  // Objects with no canvas above them are passed over: one that merely shares the name is not
  // reported as a UI element.
  for (const auto& object : engine.Objects()) {
    if (object->name != name || object->IsDestroyPending()) continue;
    const Canvas* canvas = object->GetComponentInParent<Canvas>();
    if (!canvas) continue;
    if (!object->ActiveInHierarchy()) throw ScriptFailure{cannot + "it is inactive"};
    throw ScriptFailure{cannot + "its canvas '" + canvas->Object().name + "' is switched off"};
  }
  throw ScriptFailure{cannot + "there is no UI element of that name"};
}

// A press at the element's centre would reach it, and it would act on it.
void CheckPressable(Engine& engine, const std::string& verb, const UiNode& node) {
  const std::string cannot = "cannot " + verb + " '" + node.object->name + "': ";
  SceneObject* handler = UiSystem::HandlerOf(node.object);
  if (!handler) throw ScriptFailure{cannot + "it is not interactable (nothing on it takes pointer input)"};
  if (!UiSystem::IsInteractable(*node.object)) throw ScriptFailure{cannot + "it is not interactable"};
  SceneObject* hit = UiSystem::Of(engine).HitTest(node.rect.Center());
  if (!hit)
    throw ScriptFailure{cannot +
                        "nothing at its centre takes the press (no raycast target, a group faded out "
                        "or passing presses through, or no area)"};
  // Name the covering button rather than its label.
  const SceneObject* cover = UiSystem::HandlerOf(hit);
  if (cover != handler) throw ScriptFailure{cannot + "it is covered by '" + (cover ? cover : hit)->name + "'"};
}

ScriptWait UntilNextFrame(Engine& engine) {
  // The count is kept by value: a wait made in frame 41 holds until the counter reads 42.
  const std::int64_t frame = engine.Time().FrameCount();
  return [&engine, frame] { return engine.Time().FrameCount() > frame; };
}

ScriptCommand PointerCommand(Engine& engine, const std::string& verb, bool down, bool up) {
  ScriptCommand command;
  command.usage = verb + " NAME";
  command.minArgs = command.maxArgs = 1;
  // Object names may hold spaces.
  command.lastTakesRest = true;
  command.run = [&engine, verb, down, up](const ScriptArgs& args) -> ScriptWait {
    if (down && engine.ApplicationPaused())
      throw ScriptFailure{"cannot " + verb + " '" + args[0] +
                          "': the game is not in front (in the background or behind a full-screen ad)"};
    const UiNode node = FindShown(engine, verb, args[0]);
    if (down) CheckPressable(engine, verb, node);
    InputQueue& input = InputQueue::Of(engine);
    const glm::vec2 centre = node.rect.Center();
    if (down) input.PushPointer(PointerPhase::Down, kScriptPointerId, centre);
    if (up) input.PushPointer(PointerPhase::Up, kScriptPointerId, centre);
    // The UI takes the events in the coming frame; the next command sees what they did.
    return UntilNextFrame(engine);
  };
  return command;
}

// Prints where an element's centre is on the screen, from its top left corner, in the screen's pixels,
// with the screen's size: what a driver outside the game needs to touch it for real.
ScriptCommand LocateCommand(Engine& engine, std::ostream& out) {
  ScriptCommand command;
  command.usage = "locate NAME";
  command.minArgs = command.maxArgs = 1;
  command.lastTakesRest = true;
  command.run = [&engine, &out](const ScriptArgs& args) -> ScriptWait {
    const UiNode node = FindShown(engine, "locate", args[0]);
    const glm::vec2 screen = UiSystem::Of(engine).ScreenSize();
    const glm::vec2 centre = node.rect.Center();
    const nlohmann::json located = {
        {"locate", args[0]}, {"x", centre.x}, {"y", screen.y - centre.y}, {"screen", {screen.x, screen.y}}};
    out << located.dump() << std::endl;
    return nullptr;
  };
  return command;
}

}  // namespace

void AddUiAutomation(Automation& automation, Engine& engine) {
  automation.Commands().Add("click", PointerCommand(engine, "click", true, true));
  automation.Commands().Add("press", PointerCommand(engine, "press", true, false));
  automation.Commands().Add("release", PointerCommand(engine, "release", false, true));
  automation.Commands().Add("locate", LocateCommand(engine, automation.Out()));
  automation.AddDumpSection("ui", [&engine] { return UiSection(engine); });
}
