#include "scenes/models/ShowroomFraming.h"

#include "platform/object/EulerAngles.h"
#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Half the size of each primitive shape along its axes (PrimitiveMesh.h).
glm::vec3 HalfExtent(PrimitiveMesh mesh) {
  switch (mesh) {
    case PrimitiveMesh::Capsule: return {0.5f, 1.0f, 0.5f};
    case PrimitiveMesh::Plane: return {0.5f, 0.0f, 0.5f};
    default: return glm::vec3(0.5f);
  }
}

// Steps of the turn at which the animal's points are seen.
constexpr int kAround = 16;
// Bands of height the animal's reach is measured in.
constexpr std::size_t kBands = 32;

// World to the screen's clip space, as the camera draws it: our cameras look along +Z, OpenGL's
// along -Z.
glm::mat4 ViewProjection(const ShowroomFraming::View& view) {
  const glm::mat4 worldToCamera = glm::mat4_cast(glm::conjugate(QuatFromEuler({view.pitch, 0.0f, 0.0f}))) *
                                  glm::translate(glm::mat4(1.0f), -view.position);
  const glm::mat4 toOpenGl = glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f});
  return glm::perspective(glm::radians(view.fieldOfView), view.aspect, 0.1f, 1000.0f) * toOpenGl * worldToCamera;
}

glm::vec2 ToScreen(const glm::mat4& viewProjection, const glm::vec3& point) {
  const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
  const glm::vec2 device = glm::vec2(clip) / clip.w;
  return {0.5f + 0.5f * device.x, 0.5f - 0.5f * device.y};
}

}  // namespace

ShowroomFraming::Bounds ShowroomFraming::Measure(const SceneObject& model) {
  std::vector<glm::vec2> corners;
  const glm::mat4 toModel = glm::inverse(model.LocalToWorld());
  for (const MeshRenderer* part : model.GetComponentsInChildren<MeshRenderer>(true)) {
    const glm::mat4 local = toModel * part->Object().LocalToWorld();
    const glm::vec3 half = HalfExtent(part->mesh);
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
      const glm::vec3 point(local * glm::vec4(sign * half, 1.0f));
      corners.push_back({glm::length(glm::vec2(point.x, point.z)), point.y});
    }
  }
  // Swept round the axis, a point is hidden by a point farther out at the same height: per band of
  // heights only the farthest reach counts, at the band's lowest and highest point.
  Bounds bounds;
  if (corners.empty()) return bounds;
  const auto [lowest, highest] =
      std::minmax_element(corners.begin(), corners.end(), [](glm::vec2 a, glm::vec2 b) { return a.y < b.y; });
  const float bottom = lowest->y, band = std::max(highest->y - bottom, 1e-3f) / kBands;
  std::array<glm::vec3, kBands> bands;  // reach, lowest, highest
  bands.fill({-1.0f, 1e9f, -1e9f});
  for (const glm::vec2 corner : corners) {
    glm::vec3& in = bands[std::min(static_cast<std::size_t>((corner.y - bottom) / band), kBands - 1)];
    in = {std::max(in.x, corner.x), std::min(in.y, corner.y), std::max(in.z, corner.y)};
  }
  for (const glm::vec3& in : bands)
    if (in.x >= 0.0f) bounds.profile.insert(bounds.profile.end(), {{in.x, in.y}, {in.x, in.z}});
  return bounds;
}

glm::vec2 ShowroomFraming::OnScreen(const View& view, const glm::vec3& point) {
  return ToScreen(ViewProjection(view), point);
}

glm::vec4 ShowroomFraming::ScreenBox(const Bounds& bounds, const View& view, const glm::vec3& spot, float scale) {
  const glm::mat4 viewProjection = ViewProjection(view);
  glm::vec2 low(1e9f), high(-1e9f);
  for (int i = 0; i < kAround; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kAround;
    const glm::vec2 across(std::cos(angle), std::sin(angle));
    for (const glm::vec2& point : bounds.profile) {
      const glm::vec2 round = scale * point.x * across;
      const glm::vec2 at = ToScreen(viewProjection, spot + glm::vec3(round.x, scale * point.y, round.y));
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
  }
  return {low, high};
}

float ShowroomFraming::FillScale(const Bounds& bounds, const View& view, const glm::vec3& spot) {
  const auto fits = [&](float scale) {
    const glm::vec4 box = ScreenBox(bounds, view, spot, scale);
    return box.x >= kFreeTopLeft.x && box.y >= kFreeTopLeft.y && box.z <= kFreeBottomRight.x &&
           box.w <= kFreeBottomRight.y;
  };
  // Halving between a scale that fits and one that does not; the box grows with the scale.
  float small = 0.05f, large = 20.0f;
  if (!fits(small)) return small;
  for (int step = 0; step < 40; ++step) {
    const float middle = 0.5f * (small + large);
    (fits(middle) ? small : large) = middle;
  }
  return small;
}
