#include "scenes/builders/RaceCameraRig.h"

#include "camera/CameraFollow.h"
#include "camera/ChangeCameras.h"
#include "camera/S_CameraShake.h"
#include "platform/object/Engine.h"
#include "platform/render/Camera.h"

#include <glm/glm.hpp>

namespace {

// A view: where the camera stands and what it looks at, in the rig's axes (+Z toward the animal,
// +Y up, +X right). The rig stands 6 units behind the animal and 1.5 above its feet, so the animal
// is near (0, -1.5, 6). An obstacle is 14 units ahead of the animal when its camera zone switches the
// view, and an animal waiting for its window halts 5 to 7 units before it: the views keep the animal
// and the 6 to 14 units ahead of it in the picture.
struct View {
  Ref<SceneObject> ChangeCameras::*anchor;
  const char* name;
  glm::vec3 position;
  glm::vec3 lookAt;
};

const View kViews[] = {
    // Behind the animal as the rig has it.
    {&ChangeCameras::default_Trans, "DefaultView", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
    // The swinging kinds, from the side of the track and a little behind the animal: the bob, the
    // chain or the arm crosses the lanes in front of the animal at an angle where both the swing and
    // the gap it leaves show. The pendulum's view looks down from above its gantry: lower, a post or
    // the rod passes right in front of the camera as the rig follows the animal through.
    {&ChangeCameras::pendulam_Trans, "PendulumView", {-2.0f, 8.5f, -3.0f}, {0.0f, 0.0f, 12.0f}},
    {&ChangeCameras::chain_Trans, "ChainView", {-6.5f, 2.5f, 1.0f}, {0.0f, 0.0f, 12.0f}},
    // The arm turns about the track's direction: from behind the player's outer side, looking a
    // little up, its whole circle stays below the top bar and clear of the rival on the other lane.
    {&ChangeCameras::rotatingPendulam_Trans, "RotatingPendulumView", {-4.5f, 1.5f, -2.0f}, {0.0f, 2.5f, 13.0f}},
    // The spinning bars turn about the vertical: from above, their sweep over the lanes shows.
    {&ChangeCameras::rotator_Trans, "RotatorView", {0.0f, 6.0f, -1.0f}, {0.0f, -1.5f, 12.0f}},
    {&ChangeCameras::rotatorLong_Trans, "RotatorLongView", {0.0f, 7.5f, -2.0f}, {0.0f, -1.5f, 13.0f}},
    // Spikes shoot up and the hammer comes down: higher views that look down on the track show where
    // they strike and when the way is open.
    {&ChangeCameras::spiker_1_Trans, "SpikerView", {0.0f, 5.0f, 0.0f}, {0.0f, -1.5f, 12.0f}},
    {&ChangeCameras::hammer_Trans, "HammerView", {3.0f, 5.5f, 0.0f}, {0.0f, -1.5f, 12.0f}},
    // The spring punches across from a side: a raised view from behind sees both sides of the track.
    {&ChangeCameras::spring_Trans, "SpringView", {0.0f, 4.0f, 0.0f}, {0.0f, -1.5f, 12.0f}},
    // The winner from the front and to the right, far enough for a tall animal to fit; the slow glide
    // there from behind passes wide of the animal and above its back, never between its legs,
    // turning to the animal all the way.
    {&ChangeCameras::finish_Trans, "FinishView", {8.0f, 3.0f, 13.0f}, {0.0f, -1.5f, 6.0f}},
};

}  // namespace

SceneObject& RaceCameraRig::Build(Engine& engine) {
  // Built at the origin facing +Z, so the rig's axes are the world's while the anchors are posed.
  SceneObject& rig = *engine.CreateObject("CameraRig");
  SceneObject& pivot = *engine.CreateObject("Pivot", &rig);
  auto* follow = rig.AddComponent<CameraFollow>();
  follow->pivot = &pivot;
  // The track's surface is at height 0.
  follow->lowestHeight = follow->TPSHeight;

  // Between the pivot and the camera, at rest where the pivot is: a crash shakes it, and the camera
  // inside it keeps gliding between its views as if nothing moved. Switched off, the shake does not
  // run on its own each frame; a crash starts one.
  SceneObject& shake = *engine.CreateObject("Shake", &pivot);
  shake.AddComponent<S_CameraShake>()->SetEnabled(false);

  SceneObject& cameraObject = *engine.CreateObject("Main Camera", &shake);
  cameraObject.tag = "MainCamera";
  cameraObject.AddComponent<Camera>()->fieldOfView = kStandingFieldOfView;
  auto* views = cameraObject.AddComponent<ChangeCameras>();

  SceneObject& anchors = *engine.CreateObject("Views", &pivot);
  for (const View& view : kViews) {
    SceneObject& anchor = *engine.CreateObject(view.name, &anchors);
    anchor.SetLocalPosition(view.position);
    anchor.LookAt(view.lookAt);
    views->*view.anchor = &anchor;
  }
  return cameraObject;
}
