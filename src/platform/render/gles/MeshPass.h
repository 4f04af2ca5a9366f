#pragma once
// The scene's primitive meshes in their colour materials: lit by the directional light and the
// ambient light, darkened under blob shadows, fading into the horizon colour far away. Opaque meshes
// go first; see-through ones after them, farthest first, without hiding what lies behind them.
#include "platform/render/FrameDescription.h"
#include "platform/render/gles/BlobShadows.h"
#include "platform/render/gles/PrimitiveBuffers.h"
#include "platform/render/gles/ShaderProgram.h"

#include <cstddef>
#include <vector>

class MeshPass {
public:
  MeshPass();

  // Into the bound target, with depth; the frame has a camera.
  void Draw(const FrameDescription& frame, const glm::mat4& projection);

private:
  // Meshes of one shape and one handedness, one after another in the drawing order: one draw call.
  struct Batch {
    PrimitiveMesh mesh;
    bool mirrored;
    std::size_t first;
    std::size_t count;
  };

  // Appends the mesh's instance, to the last batch when it fits there and that batch is not older
  // than `firstOfItsKind` (opaque and see-through meshes are drawn in different states).
  void Add(const MeshDraw& mesh, std::size_t firstOfItsKind);
  void DrawBatch(const Batch& batch) const;

  ShaderProgram program_;
  PrimitiveBuffers shapes_;
  BlobShadows shadows_;
  GLint viewProjection_;
  GLint lightDirection_, lightColor_, ambient_, cameraPosition_, fogColor_, fogRange_;
  // Refilled every frame; they keep their capacity.
  std::vector<const MeshDraw*> transparent_;
  std::vector<MeshInstance> instances_;
  std::vector<Batch> batches_;
};
