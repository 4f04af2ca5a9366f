#pragma once
// Everything the 3D part of one frame would draw, gathered from the scene after the late updates. The
// GL back end draws it; headless runs and tests read it. The UI is drawn on top, separately.
#include "platform/render/CameraView.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleShape.h"
#include "platform/render/PrimitiveMesh.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

class SceneObject;

struct MeshDraw {
  const SceneObject* object = nullptr;  // valid for the frame only
  PrimitiveMesh mesh = PrimitiveMesh::Box;
  glm::mat4 world{1.0f};
  Material material;
};

struct LightDraw {
  glm::vec3 direction{0.0f, -1.0f, 0.0f};
  glm::vec3 color{1.0f};
  float intensity = 1.0f;
};

// A lamp shining a cone of light from `position` along `direction`: full inside `innerAngle`, fading
// out to nothing at `outerAngle` (half angles, degrees), and weaker with distance beyond `range`.
struct SpotLightDraw {
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, -1.0f, 0.0f};
  glm::vec3 color{1.0f};
  float intensity = 1.0f;
  float innerAngle = 15.0f;
  float outerAngle = 25.0f;
  float range = 10.0f;
};

// A camera-facing square of `size` world units, turned by `angle` in the picture and shaped by `shape`.
struct ParticleDraw {
  glm::vec3 position{0.0f};
  float size = 0.0f;
  glm::vec4 color{1.0f};
  float lifeUsed = 0.0f;  // 0 when born, towards 1 as it dies: lets the back end fade it out
  ParticleShape shape = ParticleShape::Square;
  float angle = 0.0f;  // radians
};

// A blob shadow: the object's position, and the size and darkness of its patch on the ground below.
struct ShadowDraw {
  glm::vec3 position{0.0f};
  float radius = 0.0f;
  float strength = 0.0f;
};

struct FrameDescription {
  std::optional<CameraView> camera;  // none: the screen is cleared to black
  std::optional<LightDraw> light;    // none: lit by the ambient light alone
  std::optional<SpotLightDraw> spot;
  // The ambient light comes from the sky above and, darker, from the ground below: a surface takes
  // the mix its normal faces.
  glm::vec3 ambient{0.5f};
  glm::vec3 groundAmbient{0.5f};
  std::vector<MeshDraw> meshes;
  std::vector<ParticleDraw> particles;
  std::vector<ShadowDraw> shadows;
};
