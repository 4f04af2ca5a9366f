#include "platform/render/RenderSystem.h"

#include "platform/object/Engine.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/LightGlow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpotLight.h"

#include <algorithm>

namespace {
// How much larger than its own size an object stands on the ground: the wider of its world X and Z
// scales, so a shadow grows and shrinks with what casts it.
float GroundScale(const SceneObject& object) {
  const glm::mat4 world = object.LocalToWorld();
  return std::max(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[2])));
}
}  // namespace

// The particle facility is made here, not at the first draw, because a facility made while the frame
// walks its systems would be added to the list being walked.
RenderSystem::RenderSystem(Engine& engine)
    : engine_(engine), particles_(engine.Facility<ParticleSimulation>()), renderer_(std::make_unique<NullRenderer>()) {}

void RenderSystem::Remove(MeshRenderer* renderer) { std::erase(meshes_, renderer); }

void RenderSystem::Remove(DirectionalLight* light) { std::erase(lights_, light); }

void RenderSystem::Remove(SpotLight* light) { std::erase(spots_, light); }

void RenderSystem::Remove(BlobShadow* shadow) { std::erase(shadows_, shadow); }

void RenderSystem::Remove(LightGlow* glow) { std::erase(glows_, glow); }

void RenderSystem::Render() {
  // A renderer that makes no pictures (headless) is not handed frames: describing one costs a
  // race a fifth of its frame.
  if (drawEveryFrame_ && renderer_->DrawsPictures()) Draw();
}

bool RenderSystem::Screenshot(const std::string& path) {
  // Drawn again: a window's picture is gone once it is shown, and between frames the scene stands as
  // the last frame left it, so the picture is that frame's. Before the first frame there is none.
  if (renderer_->DrawsPictures() && (drawn_ || !drawEveryFrame_)) Draw();
  return renderer_->Screenshot(path);
}

void RenderSystem::Draw() {
  drawn_ = true;
  Describe();
  renderer_->Draw(frame_);
}

void RenderSystem::Describe() {
  const Camera* camera = Camera::Main(engine_);
  frame_.camera = camera ? std::optional(camera->View()) : std::nullopt;

  frame_.light.reset();
  frame_.ambient = FrameDescription{}.ambient;
  frame_.groundAmbient = FrameDescription{}.groundAmbient;
  const auto live = [](const auto* l) { return !l->IsDestroyPending(); };
  const auto light = std::find_if(lights_.begin(), lights_.end(), live);
  if (light != lights_.end()) {
    frame_.light = LightDraw{(*light)->Direction(), (*light)->color, (*light)->intensity};
    frame_.ambient = (*light)->ambientColor;
    frame_.groundAmbient = (*light)->groundColor;
  }
  frame_.spot.reset();
  const auto spot = std::find_if(spots_.begin(), spots_.end(), live);
  if (spot != spots_.end()) {
    const SpotLight& lamp = **spot;
    frame_.spot = SpotLightDraw{lamp.Object().Position(), lamp.Direction(), lamp.color, lamp.intensity,
                                lamp.innerAngle,          lamp.outerAngle,  lamp.range};
  }

  // What was destroyed this frame is gone from the screen already, though it lives to the frame's end.
  frame_.meshes.clear();
  for (const MeshRenderer* renderer : meshes_)
    if (!renderer->IsDestroyPending())
      frame_.meshes.push_back(
          {&renderer->Object(), renderer->mesh, renderer->Object().LocalToWorld(), renderer->material});

  frame_.particles.clear();
  for (const ParticleSystem* system : particles_.Systems()) {
    if (system->IsDestroyPending()) continue;
    const float lifetime = std::max(system->lifetime, 1e-6f);
    for (const Particle& particle : system->Particles())
      frame_.particles.push_back({particle.position, system->SizeAt(particle.age), particle.color,
                                  particle.age / lifetime, system->shape, particle.angle});
  }
  for (const LightGlow* glow : glows_)
    if (!glow->IsDestroyPending())
      frame_.particles.push_back({glow->Object().Position(), glow->size, glow->color, 0.0f, ParticleShape::Glow, 0.0f});

  frame_.shadows.clear();
  for (const BlobShadow* shadow : shadows_)
    if (!shadow->IsDestroyPending())
      frame_.shadows.push_back(
          {shadow->Object().Position(), shadow->radius * GroundScale(shadow->Object()), shadow->strength});
}
