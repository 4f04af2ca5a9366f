/*
 * Walks the object trees afresh for each query, makes a flat list of the shown UI objects, and
 * routes queued pointer input through it. Nodes builds the list, DrawOrder sorts it by canvas,
 * HitTest reads it backwards, and HandlerOf climbs from the object hit to the one that gets the
 * hooks. DeliverPointerEvents runs these steps for presses and releases. What lasts from one event
 * to the next is the screen size and, for each pointer still down, its target and press position.
 */
#include "platform/ui/UiSystem.h"

#include "platform/input/InputQueue.h"
#include "platform/object/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LiveComponent.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace {

bool IsRaycastTarget(const SceneObject& object) {
  for (const Graphic* graphic : object.GetComponents<Graphic>())
    if (IsLive(*graphic) && graphic->raycastTarget) return true;
  return false;
}

// Hooks may add components to the object or switch it off: go over the components it had, and skip
// the ones no longer running.
void Send(SceneObject& target, void (Component::*hook)(const PointerEvent&), const PointerEvent& event) {
  std::vector<Component*> components;
  for (const auto& component : target.Components()) components.push_back(component.get());
  for (Component* component : components)
    if (IsLive(*component)) (component->*hook)(event);
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine), input_(InputQueue::Of(engine)) {}

UiSystem& UiSystem::Of(Engine& engine) { return engine.Facility<UiSystem>(); }

// A zero size would give canvases a scale of zero, which Canvas::RootRect divides by.
void UiSystem::SetScreenSize(glm::vec2 size) { screenSize_ = glm::max(size, glm::vec2(1.0f)); }

std::vector<UiNode> UiSystem::Nodes() const {
  std::vector<UiNode> nodes;
  for (const auto& object : engine_.Objects())
    if (!object->Parent()) VisitTree(*object, nullptr, UiRect{}, OpacityGroup::State{}, nodes);
  return nodes;
}

void UiSystem::VisitTree(SceneObject& object, const Canvas* canvas, const UiRect& parentRect, OpacityGroup::State above,
                         std::vector<UiNode>& nodes) const {
  // Returning here drops the whole subtree, since the children are reached only through this call.
  if (!object.ActiveInHierarchy() || object.IsDestroyPending()) return;
  const OpacityGroup::State group = OpacityGroup::Apply(above, object);
  UiRect rect;
  // A nested canvas starts again from the whole screen instead of its parent's rect, but keeps the
  // group state gathered above it.
  if (const Canvas* own = object.GetComponent<Canvas>()) {
    if (!own->IsActiveAndEnabled()) return;
    canvas = own;
    rect = own->RootRect(screenSize_);
  } else if (canvas) {
    rect = RectTransform::ChildRect(parentRect, object);
  }
  // Objects outside a canvas are walked but not listed, because a canvas may sit below them.
  if (canvas) nodes.push_back({&object, canvas, rect, group});
  for (SceneObject* child : object.Children()) VisitTree(*child, canvas, rect, group, nodes);
}

std::vector<UiNode> UiSystem::DrawOrder() const {
  std::vector<UiNode> nodes = Nodes();
  // Stability keeps hierarchy order among equals: canvases A, B, C with sort orders 0, 1, 0 are
  // drawn A, C, B.
  std::stable_sort(nodes.begin(), nodes.end(),
                   [](const UiNode& a, const UiNode& b) { return a.canvas->sortOrder < b.canvas->sortOrder; });
  return nodes;
}

SceneObject* UiSystem::HitTest(glm::vec2 screenPoint) const {
  const std::vector<UiNode> nodes = DrawOrder();
  // What is drawn last lies on top, so the search runs from the end and stops at the first match.
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
    if (!node->group.blocksRaycasts || node->group.opacity <= 0.0f) continue;
    if (IsRaycastTarget(*node->object) && node->rect.Contains(screenPoint)) return node->object;
  }
  return nullptr;
}

SceneObject* UiSystem::HandlerOf(SceneObject* hit) {
  for (SceneObject* object = hit; object; object = object->Parent())
    for (const auto& component : object->Components())
      if (IsLive(*component) && dynamic_cast<const PointerHandler*>(component.get())) return object;
  return nullptr;
}

bool UiSystem::IsInteractable(SceneObject& object) {
  SceneObject* handler = HandlerOf(&object);
  if (!handler) return false;
  // One running handler that refuses is enough, even if others on the same object would act.
  for (const auto& component : handler->Components())
    if (const auto* pointerHandler = dynamic_cast<const PointerHandler*>(component.get()))
      if (IsLive(*component) && !pointerHandler->IsInteractable()) return false;
  return true;
}

void UiSystem::DeliverPointerEvents() {
  for (const PointerInput& input : input_.TakePointerEvents()) {
    switch (input.phase) {
      case PointerPhase::Down: PointerDown(input.pointerId, input.position); break;
      case PointerPhase::Up: PointerUp(input.pointerId, input.position, true); break;
      case PointerPhase::Cancel: PointerUp(input.pointerId, input.position, false); break;
      // Nothing in the toolkit is dragged: a moving pointer changes no element.
      case PointerPhase::Move: break;
    }
  }
}

void UiSystem::PointerDown(int pointerId, glm::vec2 position) {
  SceneObject* target = HandlerOf(HitTest(position));
  // Stored even when the target is null, which replaces any older press of this id; otherwise the
  // coming release could go to that older target.
  presses_[pointerId] = {target, position};
  if (target) Send(*target, &Component::OnPointerDown, {pointerId, position, position});
}

void UiSystem::PointerUp(int pointerId, glm::vec2 position, bool mayClick) {
  const auto found = presses_.find(pointerId);
  if (found == presses_.end()) return;
  // Copied and erased before any hook runs, so a press is released once and a second release for
  // this id returns above.
  const Press press = found->second;
  presses_.erase(found);
  SceneObject* target = press.target.Get();
  if (!target) return;
  // Where the release lands is decided before any hook can move things. A target switched off since
  // the press, or by its own up hooks, gets no more hooks: Send passes over components not running.
  const bool onTarget = HandlerOf(HitTest(position)) == target;
  const PointerEvent event{pointerId, position, press.position};
  Send(*target, &Component::OnPointerUp, event);
  if (onTarget && mayClick) Send(*target, &Component::OnPointerClick, event);
}
