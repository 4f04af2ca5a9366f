#include "race/CurveLean.h"

#include "platform/object/Engine.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace {
float Heading(const glm::vec3& forward) { return glm::degrees(std::atan2(forward.x, forward.z)); }
}  // namespace

void CurveLean::OnPhysicsStep() { Unlean(); }

void CurveLean::OnFrame() { Unlean(); }

void CurveLean::Unlean() {
  if (!leaned_) return;
  leaned_ = false;
  // Anything else that turned the animal meanwhile (a put-back) has the last word.
  if (Object().Rotation() == leanedRotation_) Object().SetRotation(upright_);
}

void CurveLean::OnLateFrame() {
  // Nothing to see where nothing is drawn.
  if (!GetEngine().Facility<RenderSystem>().GetRenderer().DrawsPictures()) return;
  const float frame = static_cast<float>(Time().DeltaTime());
  if (frame <= 0.0f) return;
  SceneObject& animal = Object();
  const glm::vec3 position = animal.Position();
  const float heading = Heading(animal.Forward());
  const RigidBody* body = GetComponent<RigidBody>();
  const bool onItsPath = !body || !body->useGravity;
  float wanted = 0.0f;
  if (placed_ && onItsPath) {
    const float speed = glm::length(position - lastPosition_) / frame;
    const float turnRate = std::remainder(heading - lastHeading_, 360.0f) / frame;
    wanted = std::clamp(leanPerTurn * speed * turnRate, -maxLean, maxLean);
  }
  lastPosition_ = position;
  lastHeading_ = heading;
  placed_ = true;
  lean_ += (wanted - lean_) * std::min(1.0f, settleRate * frame);
  // Physics owns a crashed animal's turn.
  if (!onItsPath || std::abs(lean_) < 0.05f) return;
  upright_ = animal.Rotation();
  // A turn to the right (heading growing) tips the top to the right: a turn about -forward.
  leanedRotation_ = upright_ * glm::angleAxis(glm::radians(-lean_), glm::vec3(0.0f, 0.0f, 1.0f));
  animal.SetRotation(leanedRotation_);
  leaned_ = true;
}
