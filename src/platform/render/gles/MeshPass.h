#pragma once
// The scene's primitive meshes in their colour materials: lit by the directional light, the
// spotlight and the sky's and ground's ambient light, with the characters' rim and shine, darkened
// under blob shadows, fading into the horizon colour far away. Meshes out of the camera's view are
// left out. Opaque meshes go first, all of one shape in one draw call; see-through ones after them,
// farthest first, without hiding what lies behind them. Round shapes small on screen are drawn at
// coarse detail.
#include "platform/render/FrameDescription.h"
#include "platform/render/ViewFrustum.h"
#include "platform/render/gles/BlobShadows.h"
#include "platform/render/gles/PrimitiveBuffers.h"
#include "platform/render/gles/ShaderProgram.h"

#include <cstddef>
#include <optional>
#include <tuple>
#include <vector>

class MeshPass {
public:
  MeshPass();

  // Into the bound target of `screenHeight` pixels, with depth; the frame has a camera. The opaque
  // meshes first; then, once what shows behind see-through meshes is drawn, the see-through ones.
  void DrawOpaque(const FrameDescription& frame, const glm::mat4& projection, float screenHeight);
  void DrawSeeThrough();

private:
  // Meshes of one shape, detail and handedness, one after another in the drawing order: one draw call.
  struct Batch {
    PrimitiveMesh mesh;
    bool mirrored;
    PrimitiveDetail detail;
    std::size_t first;
    std::size_t count;
  };

  // A mesh that may show, and how it is drawn.
  struct Shown {
    const MeshDraw* mesh;
    bool mirrored;
    PrimitiveDetail detail;
    float distance;  // squared, from the camera to the mesh's centre

    // Meshes of one kind share a draw call.
    std::tuple<PrimitiveMesh, bool, PrimitiveDetail> Kind() const { return {mesh->mesh, mirrored, detail}; }
  };

  // None for a mesh scaled flat or wholly out of view.
  std::optional<Shown> Show(const MeshDraw& mesh, const ViewFrustum& frustum, glm::vec3 viewer) const;
  // Appends the mesh's instance, to the last batch when it fits there and that batch is not older
  // than `firstOfItsKind` (opaque and see-through meshes are drawn in different states).
  void Add(const Shown& shown, std::size_t firstOfItsKind);
  void DrawBatch(const Batch& batch) const;
  // Black when the frame has no lamp.
  void SetSpotLight(const std::optional<SpotLightDraw>& spot) const;
  // Coarse for a round shape small on screen.
  PrimitiveDetail DetailOf(const MeshDraw& mesh) const;

  ShaderProgram program_;
  PrimitiveBuffers shapes_;
  BlobShadows shadows_;
  GLint viewProjectionUniform_;
  GLint lightDirection_, lightColor_, ambient_, groundAmbient_;
  GLint spotPosition_, spotDirection_, spotColor_, spotCone_;
  GLint cameraPosition_, fogColor_, fogRange_;
  // Of the frame being drawn.
  glm::mat4 viewProjection_{1.0f};
  float pixelsPerUnit_ = 1.0f;
  // Refilled every frame; they keep their capacity.
  std::vector<Shown> opaque_;
  std::vector<Shown> transparent_;
  std::vector<MeshInstance> instances_;
  std::vector<Batch> batches_;
  std::size_t opaqueBatches_ = 0;
};
