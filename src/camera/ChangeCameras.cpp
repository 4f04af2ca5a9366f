/*
 * Moves the camera object each frame by a share of the remaining way toward the pose that
 * `camMode` selects. The default view is a local pose stored on the first frame, while the other
 * views are looked up as an anchor, a rotation space and a rate, and follow the anchor's current
 * pose. The finish view then replaces the glided rotation by looking at the player's animal. A
 * view without an anchor leaves the camera where it is.
 */
#include "camera/ChangeCameras.h"

#include "camera/Damping.h"
#include "platform/object/SceneObject.h"
#include "race/GameController.h"

#include <spdlog/spdlog.h>

namespace {
// Share of the remaining way per second, before the frame time is applied: at 1/60 s a frame
// covers 5/60, about 8 percent, of what is left.
constexpr float kGlideRate = 5.0f;
// The finish view glides in slowly, for the win.
constexpr float kFinishGlideRate = 1.0f;

// An obstacle or finish view: its anchor, whether the camera takes the anchor's rotation in world
// axes (else relative to the parents), and how fast it glides there.
struct View {
  // A pointer to member, so the view can be described without an instance; OnFrame applies it to
  // `this`.
  Ref<SceneObject> ChangeCameras::*anchor;
  bool worldRotation;
  float rate;
};

// The default view and any value outside the enum come back with a null anchor, which OnFrame must
// test before using the pointer.
View ViewOf(ChangeCameras::CameraMode mode) {
  using Mode = ChangeCameras::CameraMode;
  switch (mode) {
    case Mode::pendulam: return {&ChangeCameras::pendulam_Trans, true, kGlideRate};
    case Mode::rotator: return {&ChangeCameras::rotator_Trans, true, kGlideRate};
    case Mode::rotatorLong: return {&ChangeCameras::rotatorLong_Trans, true, kGlideRate};
    case Mode::spiker1: return {&ChangeCameras::spiker_1_Trans, false, kGlideRate};
    case Mode::hammer: return {&ChangeCameras::hammer_Trans, false, kGlideRate};
    case Mode::rotatingPendulam: return {&ChangeCameras::rotatingPendulam_Trans, false, kGlideRate};
    case Mode::spring: return {&ChangeCameras::spring_Trans, false, kGlideRate};
    case Mode::chain: return {&ChangeCameras::chain_Trans, false, kGlideRate};
    case Mode::finish: return {&ChangeCameras::finish_Trans, false, kFinishGlideRate};
    case Mode::defaultView: break;
  }
  return {nullptr, false, 0.0f};
}
}  // namespace

void ChangeCameras::OnCreate() { instance = this; }

// The pose is copied once, so moving the anchor later does not move the default view. Without an
// anchor the fields keep their initial values, zero and the identity unless set elsewhere.
void ChangeCameras::OnFirstFrame() {
  if (!default_Trans) {
    spdlog::warn("ChangeCameras: no default view anchor; the default view is the parent's origin");
    return;
  }
  default_Pos = default_Trans->LocalPosition();
  default_Rot = default_Trans->LocalRotation();
}

void ChangeCameras::OnFrame() {
  const auto dt = static_cast<float>(Time().DeltaTime());
  if (camMode == CameraMode::defaultView) {
    GlideToDefault(kGlideRate * dt);
    return;
  }
  const View view = ViewOf(camMode);
  if (!view.anchor) {
    spdlog::debug("ChangeCameras: no view numbered {}", static_cast<int>(camMode));
    return;
  }
  const SceneObject* anchor = (this->*view.anchor).Get();
  if (!anchor) {
    spdlog::debug("ChangeCameras: no anchor for view {}", static_cast<int>(camMode));
    return;
  }
  GlideToAnchor(*anchor, view.worldRotation, view.rate * dt);
  // Comes after the glide, because the direction to the animal depends on the position just set.
  if (camMode == CameraMode::finish) LookAtPlayerAnimal();
}

void ChangeCameras::GlideToDefault(float factor) {
  SceneObject& camera = Object();
  camera.SetLocalPosition(damping::Lerp(camera.LocalPosition(), default_Pos, factor));
  camera.SetLocalRotation(damping::Nlerp(camera.LocalRotation(), default_Rot, factor));
}

// With `worldRotation` false, each local rotation is relative to its own parent, so the camera
// ends up facing as the anchor does only where both parents are turned alike.
void ChangeCameras::GlideToAnchor(const SceneObject& anchor, bool worldRotation, float factor) {
  SceneObject& camera = Object();
  camera.SetPosition(damping::Lerp(camera.Position(), anchor.Position(), factor));
  if (worldRotation)
    camera.SetRotation(damping::Nlerp(camera.Rotation(), anchor.Rotation(), factor));
  else
    camera.SetLocalRotation(damping::Nlerp(camera.LocalRotation(), anchor.LocalRotation(), factor));
}

void ChangeCameras::LookAtPlayerAnimal() {
  const GameController* race = GameController::instance.Get();
  const SceneObject* animal = race ? race->currentAnimal.Get() : nullptr;
  if (!animal) {
    spdlog::debug("ChangeCameras: no player animal to look at");
    return;
  }
  Object().LookAt(animal->Position());
}
