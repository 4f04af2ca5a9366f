#pragma once
// The race's camera: the follow rig (CameraFollow) with its pivot, and below the pivot the main
// camera with the obstacle views (ChangeCameras) and the ten view anchors.
//
//   CameraRig            CameraFollow: behind and above the player's animal, looking at it
//   └─ Pivot
//      ├─ Shake          S_CameraShake (switched off: it shakes only when a crash asks it to)
//      │  └─ Main Camera tag "MainCamera", Camera, ChangeCameras
//      └─ Views/...      one anchor per view, posed in the rig's axes
//
// The anchors sit under the pivot, beside the camera, so that each view is held relative to the
// animal while the rig follows it, and the views that copy an anchor's rotation relative to its
// parent mean the same as those that copy it in world axes.
class Engine;
class SceneObject;

class RaceCameraRig {
public:
  // The camera's field of view while the animal stands; it widens while the animal runs.
  static constexpr float kStandingFieldOfView = 58.0f;

  // Returns the camera object.
  static SceneObject& Build(Engine& engine);
};
