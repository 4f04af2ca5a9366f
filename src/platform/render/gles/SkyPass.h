#pragma once
// The sky behind everything: the camera's horizon colour at and below the horizon, blending into its
// top colour towards the zenith, worked out per pixel from the direction it looks in, so the horizon
// stays level as the camera pitches and rolls. It is drawn after the opaque meshes, at the far plane
// and tested against their depth: the pixels they cover are never shaded for the sky.
#include "platform/render/CameraView.h"
#include "platform/render/gles/FullScreenTriangle.h"

class SkyPass {
public:
  explicit SkyPass(const FullScreenTriangle& screen) : screen_(screen) {}
  // Into the bound target, where nothing nearer has been drawn; writes no depth.
  void Draw(const CameraView& camera, const glm::mat4& projection);

private:
  const FullScreenTriangle& screen_;
};
