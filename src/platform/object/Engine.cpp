#include "platform/object/Engine.h"

#include "platform/object/RefRemap.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine() { currentEngine = this; }

Engine::~Engine() {
  for (const auto& object : objects_)
    if (!object->parent_) Destroy(object.get());
  FlushDestroys();
  // Facilities go after every object, whose teardown may still have called them.
  systems_.clear();
  facilities_.clear();
  if (currentEngine == this) currentEngine = nullptr;
}

Engine* Engine::Current() { return currentEngine; }

// [objects]

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent, bool active) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject* object = objects_.back().get();
  object->activeSelf_ = active;
  if (parent)
    object->SetParent(parent, false);
  else
    object->RefreshActivity();
  return object;
}

SceneObject* Engine::Copy(const SceneObject& original, SceneObject* parent) {
  SceneObject* copy;
  {
    RefRemap remap;
    copy = CloneTree(original, parent, remap, true);
    remap.Apply();
  }
  if (!parent) {
    copy->SetPosition(original.Position());
    copy->SetRotation(original.Rotation());
    copy->SetLocalScale(original.LossyScale());
  }
  // The copy was made inactive so that no hook saw half-remapped references; now it comes alive.
  copy->SetActive(original.ActiveSelf());
  return copy;
}

SceneObject* Engine::CloneTree(const SceneObject& original, SceneObject* parent, RefRemap& remap, bool isCopyRoot) {
  SceneObject* copy = CreateObject(original.name, nullptr, isCopyRoot ? false : original.activeSelf_);
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->SetLocalPosition(original.localPosition_);
  copy->SetLocalRotation(original.localRotation_);
  copy->SetLocalScale(original.localScale_);
  if (parent) copy->SetParent(parent, false);
  remap.Map(&original, copy);
  for (const auto& component : original.components_) {
    if (component->destroyPending_) continue;
    if (!component->clone_) {
      spdlog::warn("A component of '{}' cannot be copied and was left out of the copy", original.name);
      continue;
    }
    std::unique_ptr<Component> clone = component->clone_(*component);
    clone->clone_ = component->clone_;
    clone->hooks_ = component->hooks_;
    remap.Map(component.get(), clone.get());
    copy->Attach(std::move(clone));
  }
  for (const SceneObject* child : original.children_)
    if (!child->destroyPending_) CloneTree(*child, copy, remap, false);
  return copy;
}

void Engine::Destroy(SceneObject* object) {
  if (!object || object->destroyPending_) return;
  destroyQueue_.push_back(object);
  // From now on the whole subtree is skipped by finding and gets no more frame hooks.
  std::vector<SceneObject*> subtree{object};
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    subtree[i]->destroyPending_ = true;
    for (const auto& component : subtree[i]->components_) component->destroyPending_ = true;
    for (SceneObject* child : subtree[i]->children_) subtree.push_back(child);
  }
}

void Engine::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  componentDestroyQueue_.push_back(component);
}

void Engine::Register(Component* component) {
  using namespace component_hooks;
  components_.push_back(component);
  if (component->hooks_ & kFrame) frameHooks_.push_back(component);
  if (component->hooks_ & kLateFrame) lateFrameHooks_.push_back(component);
  if (component->hooks_ & kPhysicsStep) physicsStepHooks_.push_back(component);
  if (component->hooks_ & kAppPause) appPauseHooks_.push_back(component);
}

void Engine::QueueFirstFrame(Component* component) {
  if (component->waitingForFirstFrame_) return;
  component->waitingForFirstFrame_ = true;
  firstFrameQueue_.push_back(component);
}

// [finding]

SceneObject* Engine::Find(std::string_view name) const {
  for (const auto& object : objects_)
    if (object->name == name && object->activeInHierarchy_ && !object->destroyPending_) return object.get();
  return nullptr;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_)
    if (object->tag == tag && object->activeInHierarchy_ && !object->destroyPending_) return object.get();
  return nullptr;
}

std::vector<SceneObject*> Engine::FindObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const auto& object : objects_)
    if (object->tag == tag && object->activeInHierarchy_ && !object->destroyPending_) found.push_back(object.get());
  return found;
}

// [scenes]

void Engine::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
  scenes_.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool Engine::HasScene(std::string_view name) const { return FindScene(name) != nullptr; }

const Engine::SceneEntry* Engine::FindScene(std::string_view name) const {
  for (const SceneEntry& scene : scenes_)
    if (scene.name == name) return &scene;
  return nullptr;
}

void Engine::LoadScene(std::string_view name) {
  if (const SceneEntry* scene = FindScene(name))
    pendingScene_ = scene;
  else
    spdlog::error("There is no scene named '{}' to load", name);
}

void Engine::LoadScene(int buildIndex) {
  for (const SceneEntry& scene : scenes_)
    if (scene.buildIndex == buildIndex) {
      pendingScene_ = &scene;
      return;
    }
  spdlog::error("There is no scene at build position {} to load", buildIndex);
}

void Engine::OpenFirstScene(std::string_view name) {
  LoadScene(name);
  ApplyPendingSceneLoad();
}

void Engine::ApplyPendingSceneLoad() {
  if (!pendingScene_) return;
  const SceneEntry* scene = std::exchange(pendingScene_, nullptr);
  for (const auto& object : objects_)
    if (!object->parent_ && !object->keptAlive_) Destroy(object.get());
  FlushDestroys();
  BuildScene(*scene);
}

void Engine::BuildScene(const SceneEntry& scene) {
  activeScene_ = scene.name;
  spdlog::info("Loading scene '{}'", scene.name);
  scene.builder(*this);
}

// [frame]

namespace {
bool Before(FramePlace place, std::uint64_t joined, FramePlace otherPlace, std::uint64_t otherJoined) {
  return place != otherPlace ? place < otherPlace : joined < otherJoined;
}
}  // namespace

void Engine::AddSystem(FrameSystem* system) {
  const SystemEntry entry{system->Place(), systemsJoined_++, system};
  const auto at = std::find_if(systems_.begin(), systems_.end(), [&entry](const SystemEntry& other) {
    return Before(entry.place, entry.joined, other.place, other.joined);
  });
  systems_.insert(at, entry);
}

void Engine::RemoveSystem(FrameSystem* system) {
  std::erase_if(systems_, [system](const SystemEntry& entry) { return entry.system == system; });
}

template <class Visit>
void Engine::ForEachSystem(Visit visit) {
  // A hook may make a facility (on first use) or remove a system during the walk: each time, the next
  // one is the first whose place comes after the one just visited. A facility that joins ahead of
  // that point runs in this walk; one that joins behind it waits for the next.
  FramePlace place{};
  std::uint64_t joined = 0;
  bool first = true;
  while (true) {
    const auto next = std::find_if(systems_.begin(), systems_.end(), [&](const SystemEntry& entry) {
      return first || Before(place, joined, entry.place, entry.joined);
    });
    if (next == systems_.end()) return;
    first = false;
    place = next->place;
    joined = next->joined;
    visit(*next->system);
  }
}

void Engine::RunFrame(Ticks realFrameTicks) {
  const int physicsSteps = BeginFrameTime(realFrameTicks);
  // take in platform events: the store's retries, ad networks' callbacks, the window, due reminders,
  // then the race's timing bot, which works the controls as a player would
  ForEachSystem([](FrameSystem& s) { s.PollPlatformEvents(); });
  // run what other threads handed to the main thread
  dispatcher_.Drain();
  // physics: components' steps, then the world with its contacts and triggers
  StepPhysics(physicsSteps);
  // pointer presses and releases reach the UI: ad networks' due steps, the keys, then the pointers
  ForEachSystem([](FrameSystem& s) { s.DeliverPointerEvents(); });
  // first frames of components added before this frame
  RunFirstFrames();
  // let components think
  ForEachRunning(frameHooks_, &Component::OnFrame);
  // timed sequences whose wait is over, then delayed calls that are due
  sequences_.RunPass();
  calls_.RunDue();
  // tweens, path tweens, then the screen's fade
  ForEachSystem([this](FrameSystem& s) { s.AdvanceTweens(time_); });
  // clips and animation controllers, then particles, emitted from where the animation left them
  ForEachSystem([this](FrameSystem& s) { s.AdvanceAnimation(time_); });
  // late updates see where everything ended up this frame (cameras, progress bars)
  ForEachRunning(lateFrameHooks_, &Component::OnLateFrame);
  // draw
  ForEachSystem([](FrameSystem& s) { s.Render(); });
  // objects destroyed during the frame go now, so nothing above saw them vanish mid-pass
  FlushDestroys();
  // a scene load asked for during the frame replaces the scene last
  ApplyPendingSceneLoad();
}

int Engine::BeginFrameTime(Ticks realFrameTicks) {
  if (!ApplicationPaused()) return time_.BeginFrame(realFrameTicks);
  // A frame of game time 0; the scale the game chose is given back for when it resumes.
  const float scale = time_.TimeScale();
  time_.SetTimeScale(0.0f);
  const int physicsSteps = time_.BeginFrame(realFrameTicks);
  time_.SetTimeScale(scale);
  return physicsSteps;
}

void Engine::StepPhysics(int steps) {
  for (int step = 0; step < steps; ++step) {
    ForEachRunning(physicsStepHooks_, &Component::OnPhysicsStep);
    ForEachSystem([this](FrameSystem& s) { s.StepPhysics(time_.FixedDeltaTime()); });
  }
}

void Engine::RunFirstFrames() {
  std::vector<Component*> queue;
  queue.swap(firstFrameQueue_);
  const std::int64_t frame = time_.FrameCount();
  for (Component* component : queue) {
    if (component->destroyPending_ || component->started_ || !component->activated_) {
      // An inactive component is queued again when it is next activated.
      component->waitingForFirstFrame_ = false;
    } else if (component->addedInFrame_ >= frame) {
      firstFrameQueue_.push_back(component);
    } else {
      component->waitingForFirstFrame_ = false;
      component->started_ = true;
      component->OnFirstFrame();
    }
  }
}

void Engine::FlushDestroys() {
  if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
  // Hooks run below may destroy more; keep going until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Component*> components;
    components.swap(componentDestroyQueue_);
    for (Component* component : components) {
      if (component->activated_) {
        component->activated_ = false;
        component->OnDeactivate();
      }
      if (component->created_) component->OnDestroyed();
      sequences_.StopAllOf(component);
      calls_.DropOwner(component);
      component->EndLife();
    }
    std::vector<SceneObject*> objects;
    objects.swap(destroyQueue_);
    for (SceneObject* object : objects) TearDown(*object);
  }
  std::erase_if(firstFrameQueue_, [](const Component* c) { return c->destroyPending_; });
  const auto gone = [](const Component* c) { return c->destroyPending_; };
  for (auto* list : {&components_, &frameHooks_, &lateFrameHooks_, &physicsStepHooks_, &appPauseHooks_})
    std::erase_if(*list, gone);
  for (const auto& object : objects_)
    std::erase_if(object->components_, [](const auto& c) { return c->destroyPending_; });
  std::erase_if(objects_, [](const auto& object) { return object->destroyPending_; });
}

void Engine::TearDown(SceneObject& object) {
  if (!object.IsAlive()) return;
  // The whole subtree goes: deactivate it (parents first), then report the destruction.
  std::vector<SceneObject*> subtree{&object};
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    subtree[i]->destroyPending_ = true;
    for (SceneObject* child : subtree[i]->children_) subtree.push_back(child);
  }
  if (object.parent_) std::erase(object.parent_->children_, &object);
  object.parent_ = nullptr;
  for (SceneObject* member : subtree) {
    member->activeInHierarchy_ = false;
    for (const auto& component : member->components_) {
      component->destroyPending_ = true;
      if (component->activated_) {
        component->activated_ = false;
        component->OnDeactivate();
      }
    }
  }
  for (SceneObject* member : subtree)
    for (const auto& component : member->components_) {
      if (component->created_) component->OnDestroyed();
      sequences_.StopAllOf(component.get());
      calls_.DropOwner(component.get());
    }
  for (SceneObject* member : subtree) {
    for (const auto& component : member->components_) component->EndLife();
    member->EndLife();
  }
}

// [application]

void Engine::SetApplicationPaused(bool paused) {
  backgrounded_ = paused;
  if (!covered_) TellAppPause(paused);
}

void Engine::SetApplicationCovered(bool covered) {
  if (covered == covered_) return;
  covered_ = covered;
  if (!backgrounded_) TellAppPause(covered);
}

void Engine::TellAppPause(bool paused) {
  ForEachRunning(appPauseHooks_, [paused](Component* c) { c->OnAppPause(paused); });
}
