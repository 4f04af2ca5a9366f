#pragma once
// The UI facility: knows the screen size, walks the UI trees, and turns the pointer events of the
// input queue into pointer hooks on the elements pressed.
//
// A press lands on the topmost raycast target under it: canvases by sort order, and within a canvas
// the later of two siblings (drawn over the earlier). Inactive objects, switched-off components and
// canvases, graphics that are no raycast target and elements in a group that blocks no raycasts or is
// faded to 0 are passed over. The hooks go to the nearest object from the hit one upwards that
// carries a `PointerHandler`: down at the press, up to the same object at the release, and a click
// when the release lands on that object again.
#include "platform/object/FrameSystem.h"
#include "platform/object/Ref.h"
#include "platform/ui/UiNode.h"

#include <glm/glm.hpp>

#include <map>
#include <vector>

class Engine;
class InputQueue;
class SceneObject;

class UiSystem final : public FrameSystem {
public:
  explicit UiSystem(Engine& engine);
  static UiSystem& Of(Engine& engine);

  // In pixels; the window reports its size here. At least one pixel each way.
  glm::vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(glm::vec2 size);

  // Every shown UI object in hierarchy order: under an enabled canvas, active, not on its way out.
  std::vector<UiNode> Nodes() const;
  // The same, in drawing order: canvases by sort order (ties in hierarchy order), each parent before
  // its children.
  std::vector<UiNode> DrawOrder() const;

  // The object of the topmost raycast target at the point, or null.
  SceneObject* HitTest(glm::vec2 screenPoint) const;
  // The object that takes the pointer hooks for a press on `hit`: it or its nearest ancestor with an
  // active pointer handler; null when there is none (the press is still swallowed).
  static SceneObject* HandlerOf(SceneObject* hit);
  // Whether a press on `object` reaches a handler that acts on it.
  static bool IsInteractable(SceneObject& object);

  FramePlace Place() const override { return FramePlace::ui; }
  void DeliverPointerEvents() override;

private:
  struct Press {
    Ref<SceneObject> target;
    glm::vec2 position{0.0f};
  };

  void VisitTree(SceneObject& object, const Canvas* canvas, const UiRect& parentRect, OpacityGroup::State above,
                 std::vector<UiNode>& nodes) const;
  void PointerDown(int pointerId, glm::vec2 position);
  // A pointer let go without `mayClick` (cancelled) sends its up hook but no click.
  void PointerUp(int pointerId, glm::vec2 position, bool mayClick);

  Engine& engine_;
  InputQueue& input_;
  glm::vec2 screenSize_{1280.0f, 720.0f};
  std::map<int, Press> presses_;
};
