#pragma once
// The scene's primitive meshes in their colour materials: lit by the directional light and the
// ambient light, darkened under blob shadows, fading into the horizon colour far away. Opaque meshes
// go first; see-through ones after them, farthest first, without hiding what lies behind them.
#include "platform/render/FrameDescription.h"
#include "platform/render/gles/BlobShadows.h"
#include "platform/render/gles/PrimitiveBuffers.h"
#include "platform/render/gles/ShaderProgram.h"

#include <vector>

class MeshPass {
public:
  MeshPass();

  // Into the bound target, with depth; the frame has a camera.
  void Draw(const FrameDescription& frame, const glm::mat4& projection);

private:
  void DrawMesh(const MeshDraw& mesh) const;

  ShaderProgram program_;
  PrimitiveBuffers shapes_;
  BlobShadows shadows_;
  GLint world_, normalMatrix_, viewProjection_, baseColor_, emission_;
  GLint lightDirection_, lightColor_, ambient_, cameraPosition_, fogColor_, fogRange_;
  // Refilled every frame.
  std::vector<const MeshDraw*> transparent_;
};
