/*
 * Keeps an object's place in the tree, its effective activity and its world pose. The local pose
 * is what is stored: world setters convert into the parent's space and end in a local setter,
 * which marks the subtree dirty, and the next world read recomputes from the ancestors down.
 * Activity is pushed instead of pulled: a change runs at once through the object's components and
 * then its children.
 */
#include "platform/object/SceneObject.h"

#include "platform/object/Engine.h"
#include "platform/object/EulerAngles.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

// Starts with activeSelf_ true but activeInHierarchy_ false, so the object counts as inactive
// until RefreshActivity first runs.
SceneObject::SceneObject(Engine& engine, std::string objectName) : name(std::move(objectName)), engine_(&engine) {}

SceneObject::~SceneObject() = default;

// [activity]

void SceneObject::SetActive(bool active) {
  // Under an inactive parent the flag is still stored, and takes effect once the parent becomes
  // active.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivity();
}

void SceneObject::RefreshActivity() {
  const bool active = activeSelf_ && !destroyPending_ && (!parent_ || parent_->activeInHierarchy_);
  // Descendants depend on this result alone, so an unchanged one ends the walk here.
  if (active == activeInHierarchy_) return;
  // Stored before any hook runs, because children read it through parent_ and a nested call
  // compares against it.
  activeInHierarchy_ = active;
  // Hooks may add components or children, or change activity again: walk copies, and let each
  // component and child read the state as it is when its turn comes.
  std::vector<Component*> components;
  components.reserve(components_.size());
  for (const auto& component : components_) components.push_back(component.get());
  for (Component* component : components) component->RefreshActivation();
  // Copied only after the components have had their turn, so children added by their hooks are
  // visited too.
  const std::vector<SceneObject*> children = children_;
  for (SceneObject* child : children) child->RefreshActivity();
}

// [hierarchy]

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
  if (newParent == parent_) return;
  // Starting at newParent itself also rejects making an object its own parent; null skips the loop
  // and makes a root.
  for (SceneObject* above = newParent; above; above = above->parent_) {
    if (above == this) {
      spdlog::error("'{}' cannot become a child of its own descendant '{}'", name, newParent->name);
      return;
    }
  }
  // Read while the old parent is still linked, since these values are computed through it.
  const glm::vec3 worldPosition = Position();
  const glm::quat worldRotation = Rotation();
  const glm::vec3 worldScale = LossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  worldDirty_ = false;  // force the whole subtree to be marked below
  MarkWorldDirty();
  if (keepWorldPose) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
    // Divides out the new parent's scale per axis: world scale 2 under a parent of scale 4 gives
    // local 0.5. A zero parent axis gives 0 instead of a division by zero.
    SetLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f));
  }
  // Comes last, so hooks that fire because the new parent differs in activity see the final parent
  // and pose.
  RefreshActivity();
}

SceneObject* SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Takes the first live match at each step and never backtracks: for "Panel/Title", if the first
// "Panel" has no "Title", a second "Panel" is not tried. An empty path gives null.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const SceneObject* child : current->children_)
      if (child->name == step && !child->destroyPending_) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<SceneObject*>(current);
}

SceneObject& SceneObject::Root() {
  SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  return *root;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* above = parent_; above; above = above->parent_)
    if (above == &ancestor) return true;
  return false;
}

// Searches the parent's list, so the cost grows with the number of siblings; every root reports 0.
int SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// [transform]

void SceneObject::MarkWorldDirty() {
  // A dirty object's descendants are dirty already: reading a child's world pose cleans its parent.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (SceneObject* child : children_) child->MarkWorldDirty();
}

void SceneObject::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  MarkWorldDirty();
}

void SceneObject::SetLocalRotation(const glm::quat& rotation) {
  // Kept at unit length because CleanWorld uses it directly as a root's world rotation.
  localRotation_ = glm::normalize(rotation);
  MarkWorldDirty();
}

void SceneObject::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  MarkWorldDirty();
}

glm::vec3 SceneObject::LocalEulerAngles() const { return EulerFromQuat(localRotation_); }

void SceneObject::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

void SceneObject::CleanWorld() const {
  if (!worldDirty_) return;
  // Translation times rotation times scale, put together column by column: the same numbers as the
  // three matrix products, at a fraction of the work (every moved object pays this).
  const glm::mat3 turn = glm::mat3_cast(localRotation_);
  glm::mat4 local(1.0f);
  for (int axis = 0; axis < 3; ++axis) local[axis] = glm::vec4(turn[axis] * localScale_[axis], 0.0f);
  local[3] = glm::vec4(localPosition_, 1.0f);
  if (parent_) {
    // The parent must be clean before its matrix, rotation and scale are read below.
    parent_->CleanWorld();
    localToWorld_ = parent_->localToWorld_ * local;
    worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    // Multiplied axis by axis, whatever the rotation: parent (2,1,1) and child (1,3,1) give
    // (2,3,1).
    lossyScale_ = parent_->lossyScale_ * localScale_;
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
    lossyScale_ = localScale_;
  }
  worldDirty_ = false;
  // Counts recomputations, not setter calls: three moves before one read raise it by one.
  ++worldVersion_;
}

const glm::mat4& SceneObject::LocalToWorld() const {
  CleanWorld();
  return localToWorld_;
}

std::uint64_t SceneObject::WorldVersion() const {
  CleanWorld();
  return worldVersion_;
}

glm::vec3 SceneObject::Position() const { return glm::vec3(LocalToWorld()[3]); }

void SceneObject::SetPosition(const glm::vec3& position) {
  SetLocalPosition(parent_ ? glm::vec3(glm::inverse(parent_->LocalToWorld()) * glm::vec4(position, 1.0f)) : position);
}

glm::quat SceneObject::Rotation() const {
  CleanWorld();
  return worldRotation_;
}

// World rotation is parent times local, so the parent's part is undone on the left: a parent
// heading of 30 degrees and a wanted 90 leave a local 60.
void SceneObject::SetRotation(const glm::quat& rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

glm::vec3 SceneObject::EulerAngles() const { return EulerFromQuat(Rotation()); }

void SceneObject::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

glm::vec3 SceneObject::LossyScale() const {
  CleanWorld();
  return lossyScale_;
}

glm::vec3 SceneObject::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

glm::vec3 SceneObject::Right() const { return Rotation() * glm::vec3(1, 0, 0); }

glm::vec3 SceneObject::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

glm::vec3 SceneObject::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

// Needs a non-zero scale on every axis up the hierarchy, as the matrix has no inverse otherwise.
glm::vec3 SceneObject::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

// Uses rotation only, so position and scale have no effect and the vector keeps its length.
glm::vec3 SceneObject::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

glm::vec3 SceneObject::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(Rotation()) * world;
}

void SceneObject::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  const glm::vec3 toTarget = worldTarget - Position();
  // Compares the squared distance, so a target within about 1e-6 units leaves the rotation
  // unchanged.
  if (glm::dot(toTarget, toTarget) < 1e-12f) return;
  const glm::vec3 direction = glm::normalize(toTarget);
  // Looking along the up axis leaves the heading free; any other up settles it.
  glm::vec3 up = worldUp;
  // A near-zero cross product means the two are parallel. Looking straight down with the default
  // up has z = 0, so +Z becomes up; a direction close to Z takes +X.
  if (glm::length(glm::cross(up, direction)) < 1e-6f)
    up = std::abs(direction.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
  // The left-handed variant turns +Z onto the direction, matching Forward.
  SetRotation(glm::quatLookAtLH(direction, up));
}

// Self turns the delta but does not scale it: one unit forward is one world unit even on an
// enlarged object.
void SceneObject::Translate(const glm::vec3& delta, Space relativeTo) {
  SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void SceneObject::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
  const glm::quat turn = QuatFromEuler(eulerDegrees);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * Rotation());
}

// [components]

void SceneObject::Attach(std::unique_ptr<Component> component) {
  // The raw pointer stays valid after the move below, which hands over ownership without
  // relocating the component.
  Component* attached = component.get();
  attached->object_ = this;
  attached->addedInFrame_ = engine_->Time().FrameCount();
  components_.push_back(std::move(component));
  // Ownership, object_ and registration are settled before activation, so a hook it triggers can
  // already reach its object and siblings.
  engine_->Register(attached);
  attached->RefreshActivation();
}
