#include "race/AnimalTag.h"

#include "platform/object/Engine.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBounds.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "race/GameController.h"

SceneObject* AnimalTag::Followed() const {
  const GameController* race = GameController::instance.Get();
  if (!race) return nullptr;
  return follows == Follows::player ? race->currentAnimal.Get() : race->currentAnimal_AI.Get();
}

void AnimalTag::OnLateFrame() {
  SceneObject* animal = Followed();
  target_ = animal;
  const Camera* camera = Camera::Main(GetEngine());
  auto* rect = GetComponent<RectTransform>();
  const Canvas* canvas = Object().Parent() ? Object().Parent()->GetComponent<Canvas>() : nullptr;
  // Under an open result panel a tag would only float over the panel or the top bar.
  const GameController* race = GameController::instance.Get();
  const SceneObject* result = race ? race->resultPage.Get() : nullptr;
  const bool resultOpen = result && result->ActiveInHierarchy();
  bool shown = false;
  if (animal && animal->ActiveInHierarchy() && camera && rect && canvas && !resultOpen) {
    const glm::vec2 screen = UiSystem::Of(GetEngine()).ScreenSize();
    const CameraView view = camera->View();
    // Over the highest point as the animal stands, runs, jumps or lies now.
    const auto bounds = MeshBounds::Of(*animal, nullptr);
    const float top = bounds ? bounds->max.y : animal->Position().y;
    const glm::vec3 point{animal->Position().x, top + clearance, animal->Position().z};
    const glm::vec4 clip = view.Projection(screen.x / screen.y) * view.view * glm::vec4(point, 1.0f);
    if (clip.w > view.nearClip) {
      const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
      // The tag's anchor is the canvas's bottom-left corner, in layout units.
      rect->SetAnchoredPosition(pixel / canvas->ScaleFactor(screen));
      shown = true;
    }
  }
  SceneObject* shownPart = content.Get();
  if (shownPart && shownPart->ActiveSelf() != shown) shownPart->SetActive(shown);
}
