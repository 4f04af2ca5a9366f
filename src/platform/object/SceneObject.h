#pragma once
// A scene object: name, tag, layer, activity, a transform in a parent/child hierarchy, and components.
// Objects are made and owned by the `Engine`; `Destroy` takes effect at the end of the frame.
//
// Index: [activity] [hierarchy] [transform] [components]
#include "platform/object/Component.h"
#include "platform/object/EngineObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Space.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Engine;

class SceneObject final : public EngineObject {
public:
  SceneObject(Engine& engine, std::string objectName);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Engine& GetEngine() const { return *engine_; }

  // [activity]
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyPending() const { return destroyPending_; }
  // Kept through scene loads (set by the `DontDestroyOnLoad` component); only roots are kept.
  bool IsKeptAlive() const { return keptAlive_; }
  void SetKeptAlive(bool kept) { keptAlive_ = kept; }

  // [hierarchy]
  SceneObject* Parent() const { return parent_; }
  // Keeps the world pose by default, as a re-parented prop should not jump.
  void SetParent(SceneObject* newParent, bool keepWorldPose = true);
  const std::vector<SceneObject*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject* Child(int index) const;
  // A descendant by a path of names ("Panel/Title"), inactive ones included.
  SceneObject* FindChild(std::string_view path) const;
  SceneObject& Root();
  bool IsChildOf(const SceneObject& ancestor) const;
  int SiblingIndex() const;

  // [transform] Angles are in degrees; euler angles turn about Z, then X, then Y. +Z is forward, +Y up.
  glm::vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& position);
  glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& rotation);
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& scale);
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& rotation);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 LossyScale() const;
  const glm::mat4& LocalToWorld() const;
  // Goes up each time the world pose is worked out anew after this object or an ancestor changed
  // (pose, scale or parent): while it stays, the world pose is exactly what it was.
  std::uint64_t WorldVersion() const;

  glm::vec3 Forward() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
  void Translate(const glm::vec3& delta, Space relativeTo = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);

  // [components]
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
  friend class Engine;

  void Attach(std::unique_ptr<Component> component);
  void RefreshActivity();
  void MarkWorldDirty();
  void CleanWorld() const;
  // Visits matching components depth first; stops when `visit` returns false.
  template <class T, class Visit>
  bool VisitSubtree(bool includeInactive, Visit&& visit) const;

  Engine* engine_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool keptAlive_ = false;

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  // The world pose, remade on the first read after this object or an ancestor moved.
  mutable glm::mat4 localToWorld_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 lossyScale_{1.0f};
  mutable std::uint64_t worldVersion_ = 0;
  mutable bool worldDirty_ = true;
};

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* added = component.get();
  added->hooks_ = component_hooks::OverriddenBy<T>();
  if constexpr (std::is_copy_constructible_v<T>) {
    added->clone_ = [](const Component& original) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(original));
    };
  }
  Attach(std::move(component));
  return added;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& component : components_)
    if (auto* found = dynamic_cast<T*>(component.get()); found && !component->IsDestroyPending()) return found;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_)
    if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyPending())
      found.push_back(match);
  return found;
}

template <class T, class Visit>
bool SceneObject::VisitSubtree(bool includeInactive, Visit&& visit) const {
  if (!includeInactive && !activeInHierarchy_) return true;
  for (const auto& component : components_)
    if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyPending())
      if (!visit(match)) return false;
  for (SceneObject* child : children_)
    if (!child->VisitSubtree<T>(includeInactive, visit)) return false;
  return true;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  T* first = nullptr;
  VisitSubtree<T>(includeInactive, [&](T* match) {
    first = match;
    return false;
  });
  return first;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitSubtree<T>(includeInactive, [&](T* match) {
    found.push_back(match);
    return true;
  });
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* object = this; object; object = object->parent_)
    if (T* found = object->GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
