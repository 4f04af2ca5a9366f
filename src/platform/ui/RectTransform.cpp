/*
 * Finds a UI object's rect by recursion: it climbs the parents to a canvas, takes that canvas's
 * root rect, then lays out each object inside its parent on the way back. Sizes stay in unscaled
 * layout units, while scale, turn and position gather in the matrix. No result is kept, so a
 * changed anchor or local transform shows at the next query.
 */
#include "platform/ui/RectTransform.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

glm::vec2 RectTransform::AnchoredPosition() const { return glm::vec2(Object().LocalPosition()); }

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  Object().SetLocalPosition({position, Object().LocalPosition().z});
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
  SetAnchoredPosition(position);
}

std::optional<UiRect> RectTransform::ScreenRectOf(const SceneObject& object) {
  // A canvas ends the climb even if it has a parent, so a nested one also spans the whole screen.
  if (const Canvas* canvas = object.GetComponent<Canvas>())
    return canvas->RootRect(UiSystem::Of(object.GetEngine()).ScreenSize());
  if (!object.Parent()) return std::nullopt;
  const std::optional<UiRect> parent = ScreenRectOf(*object.Parent());
  if (!parent) return std::nullopt;
  return ChildRect(*parent, object);
}

UiRect RectTransform::ChildRect(const UiRect& parent, const SceneObject& child) {
  const RectTransform* rect = child.GetComponent<RectTransform>();
  const glm::vec2 anchorMin = rect ? rect->anchorMin : glm::vec2(0.0f);
  const glm::vec2 anchorMax = rect ? rect->anchorMax : glm::vec2(1.0f);
  const glm::vec2 pivot = rect ? rect->pivot : glm::vec2(0.5f);
  const glm::vec2 sizeDelta = rect ? rect->sizeDelta : glm::vec2(0.0f);

  const glm::vec2 parentSize = parent.Size();
  // In a parent 200 wide starting at -100, anchors 0 and 1, pivot 0.5 and sizeDelta -20 give a
  // width of 180 and an anchor point at 0.
  const glm::vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
  const glm::vec2 anchorPoint = parent.min + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
  const glm::vec2 pivotAt = anchorPoint + glm::vec2(child.LocalPosition());

  // Only the turn about z shows on a flat screen: read it from where the rotation takes the x axis.
  const glm::vec3 turnedX = child.LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  const float angle = std::atan2(turnedX.y, turnedX.x);
  const glm::vec2 scale(child.LocalScale());
  glm::mat3 local(1.0f);
  local[0] = glm::vec3(std::cos(angle) * scale.x, std::sin(angle) * scale.x, 0.0f);
  local[1] = glm::vec3(-std::sin(angle) * scale.y, std::cos(angle) * scale.y, 0.0f);
  local[2] = glm::vec3(pivotAt, 1.0f);
  // The corners are measured from the pivot, the local origin, so the matrix scales and turns the
  // rect about it.
  return {parent.toScreen * local, -pivot * size, (glm::vec2(1.0f) - pivot) * size};
}
