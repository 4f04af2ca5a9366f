#pragma once
// A fresh engine with its physics world, stepped step by step, and a component that records the
// begins its object hears of.
#include "support/EngineFixture.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

#include <string>
#include <vector>

class BeginRecorder : public Component {
public:
  std::vector<ContactEvent> contacts;
  std::vector<TriggerEvent> triggers;
  std::vector<int> contactSteps;
  std::vector<int> triggerSteps;
  const int* step = nullptr;  // the fixture's step counter, to tell when a begin came

  void OnContactBegin(const ContactEvent& event) override {
    contacts.push_back(event);
    contactSteps.push_back(step ? *step : -1);
  }
  void OnTriggerEntered(const TriggerEvent& event) override {
    triggers.push_back(event);
    triggerSteps.push_back(step ? *step : -1);
  }
};

class PhysicsFixture : public EngineFixture {
protected:
  static constexpr double kStep = 0.02;

  PhysicsWorld& World() { return engine.Facility<PhysicsWorld>(); }

  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      ++stepCount;
      World().StepPhysics(kStep);
    }
  }

  BeginRecorder* Record(SceneObject& object) {
    auto* recorder = object.AddComponent<BeginRecorder>();
    recorder->step = &stepCount;
    return recorder;
  }

  SceneObject* MakeBox(const std::string& name, const glm::vec3& position, const glm::vec3& size, int layer = 0) {
    SceneObject* object = engine.CreateObject(name);
    object->SetPosition(position);
    object->layer = layer;
    object->tag = name;
    object->AddComponent<BoxCollider>()->size = size;
    return object;
  }

  // A floor whose top is at height 0.
  SceneObject* MakeGround() { return MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 40}); }

  // A ball of radius 0.5 with a rigid body.
  SceneObject* MakeBall(const std::string& name, const glm::vec3& position, bool useGravity) {
    SceneObject* object = engine.CreateObject(name);
    object->SetPosition(position);
    object->tag = name;
    object->AddComponent<SphereCollider>();
    object->AddComponent<RigidBody>()->useGravity = useGravity;
    return object;
  }

  int stepCount = 0;
};
