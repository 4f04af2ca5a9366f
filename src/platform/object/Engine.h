#pragma once
// The object runtime of one run: the scene objects, their components, game time, delayed calls,
// timed sequences, the main-thread dispatcher, the scenes and the frame.
//
// Index: [services] [objects] [finding] [scenes] [frame] [application]
#include "platform/object/FrameSystem.h"
#include "platform/object/MainThreadDispatcher.h"
#include "platform/object/SceneObject.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/GameTime.h"
#include "platform/time/SequenceRunner.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

class Engine {
public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process (the one most recently made and not yet gone), or null.
  static Engine* Current();

  // [services]
  GameTime& Time() { return time_; }
  const GameTime& Time() const { return time_; }
  DelayedCalls& Calls() { return calls_; }
  SequenceRunner& Sequences() { return sequences_; }
  MainThreadDispatcher& Dispatcher() { return dispatcher_; }

  // [objects]
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr, bool active = true);
  // A deep copy of a hierarchy with its components. References inside the copy that pointed into the
  // original point into the copy. Without a parent the copy is a root with the original's world pose;
  // with one it takes the original's local pose under it.
  SceneObject* Copy(const SceneObject& original, SceneObject* parent = nullptr);
  // Both take effect at the end of the frame.
  void Destroy(SceneObject* object);
  void Destroy(Component* component);
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }

  // [finding] Active objects only, earliest made first.
  SceneObject* Find(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // [scenes]
  using SceneBuilder = std::function<void(Engine&)>;
  void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Takes effect at the end of the frame: every object that is not kept alive is destroyed, then the
  // scene is built. An unknown scene is logged and ignored.
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  // Builds the first scene at once, before the first frame.
  void OpenFirstScene(std::string_view name);
  const std::string& ActiveSceneName() const { return activeScene_; }

  // The engine's one instance of a facility (physics world, tweens, UI, ...), made on first use,
  // taking part in the frame, and gone with the engine after every object. T is a FrameSystem
  // constructible from `Engine&`.
  template <class T>
  T& Facility();

  // [frame] A system runs at its place in each step (FramePlace), wherever it joined the list.
  void AddSystem(FrameSystem* system);
  void RemoveSystem(FrameSystem* system);
  void RunFrame(Ticks realFrameTicks);

  // [application] The game is paused while the device has it in the background (or its window has
  // lost the focus), and while another activity covers it (a full-screen ad). While paused, frames
  // still run but game time stands still; unscaled time, the device's clock, goes on.
  // The device's every pause and resume reaches the OnAppPause hooks, unless the game is covered: it
  // is paused already then and stays so. Covering and uncovering reach them when they pause a running
  // game or resume a game the device does not hold in the background.
  void SetApplicationPaused(bool paused);
  void SetApplicationCovered(bool covered);
  bool ApplicationPaused() const { return backgrounded_ || covered_; }
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

private:
  friend class SceneObject;
  friend class Component;

  struct SceneEntry {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };

  void Register(Component* component);
  void QueueFirstFrame(Component* component);
  template <class Hook>
  void ForEachRunning(const std::vector<Component*>& list, Hook hook);
  template <class Visit>
  void ForEachSystem(Visit visit);
  // Starts the frame's clocks; returns the physics steps owed.
  int BeginFrameTime(Ticks realFrameTicks);
  void TellAppPause(bool paused);
  void RunFirstFrames();
  void StepPhysics(int steps);
  void FlushDestroys();
  void TearDown(SceneObject& object);
  void ApplyPendingSceneLoad();
  void BuildScene(const SceneEntry& scene);
  const SceneEntry* FindScene(std::string_view name) const;
  SceneObject* CloneTree(const SceneObject& original, SceneObject* parent, class RefRemap& remap, bool isCopyRoot);

  GameTime time_;
  DelayedCalls calls_{time_};
  SequenceRunner sequences_{time_};
  MainThreadDispatcher dispatcher_;
  // Kept in frame order: by place, then by joining.
  struct SystemEntry {
    FramePlace place;
    std::uint64_t joined;
    FrameSystem* system;
  };
  std::vector<SystemEntry> systems_;
  std::uint64_t systemsJoined_ = 0;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;
  // The components whose type overrides each per-frame hook.
  std::vector<Component*> frameHooks_;
  std::vector<Component*> lateFrameHooks_;
  std::vector<Component*> physicsStepHooks_;
  std::vector<Component*> appPauseHooks_;
  std::vector<Component*> firstFrameQueue_;
  std::vector<SceneObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;

  std::unordered_map<std::type_index, std::unique_ptr<FrameSystem>> facilities_;
  std::vector<SceneEntry> scenes_;
  std::string activeScene_;
  const SceneEntry* pendingScene_ = nullptr;
  bool quitRequested_ = false;
  bool backgrounded_ = false;
  bool covered_ = false;
};

template <class Hook>
void Engine::ForEachRunning(const std::vector<Component*>& list, Hook hook) {
  // Components added meanwhile are appended and have not had their first frame: the count is fixed.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = list[i];
    if (component->started_ && component->activated_ && !component->destroyPending_) std::invoke(hook, component);
  }
}

template <class T>
T& Engine::Facility() {
  static_assert(std::is_base_of_v<FrameSystem, T>, "facilities take part in the frame");
  auto& slot = facilities_[std::type_index(typeid(T))];
  if (!slot) {
    slot = std::make_unique<T>(*this);
    AddSystem(slot.get());
  }
  return static_cast<T&>(*slot);
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  for (Component* component : components_)
    if (auto* match = dynamic_cast<T*>(component))
      if (!component->destroyPending_ && (includeInactive || component->Object().ActiveInHierarchy())) return match;
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (Component* component : components_)
    if (auto* match = dynamic_cast<T*>(component))
      if (!component->destroyPending_ && (includeInactive || component->Object().ActiveInHierarchy()))
        found.push_back(match);
  return found;
}
