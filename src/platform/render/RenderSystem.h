#pragma once
// The engine's render facility: at the frame's draw step it gathers what the scene shows (the main
// camera, the first active directional light and spotlight, every active mesh renderer, the particles
// in flight and the light glows, the blob shadows) into a frame description and hands it to the
// renderer. Headless runs and tests keep the null renderer it starts with, which is handed no frames
// (nothing is described); the program may hand it the GL ES renderer before the first frame.
#include "platform/object/FrameSystem.h"
#include "platform/render/FrameDescription.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <string>
#include <vector>

class BlobShadow;
class DirectionalLight;
class Engine;
class LightGlow;
class MeshRenderer;
class ParticleSimulation;
class SpotLight;

class RenderSystem : public FrameSystem {
public:
  explicit RenderSystem(Engine& engine);

  void UseRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }
  Renderer& GetRenderer() const { return *renderer_; }

  // Kept up to date by the components as they switch on and off.
  void Add(MeshRenderer* renderer) { meshes_.push_back(renderer); }
  void Remove(MeshRenderer* renderer);
  void Add(DirectionalLight* light) { lights_.push_back(light); }
  void Remove(DirectionalLight* light);
  void Add(SpotLight* light) { spots_.push_back(light); }
  void Remove(SpotLight* light);
  void Add(BlobShadow* shadow) { shadows_.push_back(shadow); }
  void Remove(BlobShadow* shadow);
  void Add(LightGlow* glow) { glows_.push_back(glow); }
  void Remove(LightGlow* glow);

  // Off, frames are drawn only for screenshots, of the scene as it stands (runs that draw offscreen,
  // where nobody looks at the frames in between). On by default.
  void SetDrawEveryFrame(bool everyFrame) { drawEveryFrame_ = everyFrame; }

  FramePlace Place() const override { return FramePlace::render; }
  void Render() override;
  // The frame handed to the renderer at the last draw step.
  const FrameDescription& LastFrame() const { return frame_; }
  // Draws the scene as it stands and writes that picture as a PNG; drawing every frame, not before the
  // first frame.
  bool Screenshot(const std::string& path);

private:
  void Describe();
  void Draw();

  Engine& engine_;
  ParticleSimulation& particles_;
  std::unique_ptr<Renderer> renderer_;
  bool drawEveryFrame_ = true;
  bool drawn_ = false;  // a frame has been drawn
  std::vector<MeshRenderer*> meshes_;
  std::vector<DirectionalLight*> lights_;
  std::vector<SpotLight*> spots_;
  std::vector<BlobShadow*> shadows_;
  std::vector<LightGlow*> glows_;
  // Refilled every frame; its lists keep their capacity.
  FrameDescription frame_;
};
