#pragma once
// An engine with the UI on a 1280 × 720 screen (one pixel per layout unit, the canvas centre at
// 640, 360) and helpers that build elements and press on them through the input queue.
#include "support/EngineFixture.h"

#include "platform/input/InputQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <string>

class UiFixture : public EngineFixture {
protected:
  static constexpr glm::vec2 kCentre{640.0f, 360.0f};

  SceneObject* MakeCanvas(const std::string& name, int sortOrder = 0) {
    SceneObject* object = engine.CreateObject(name);
    object->AddComponent<Canvas>()->sortOrder = sortOrder;
    return object;
  }
  // A fixed-size image at `offset` layout units from the centre of its parent.
  SceneObject* MakeBox(const std::string& name, SceneObject* parent, glm::vec2 offset = glm::vec2(0.0f),
                       glm::vec2 size = glm::vec2(200.0f, 100.0f)) {
    SceneObject* object = engine.CreateObject(name, parent);
    object->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, size, offset);
    object->AddComponent<Image>();
    return object;
  }
  // A box with a button that counts its clicks in `clicks`.
  Button* MakeButton(const std::string& name, SceneObject* parent, int& clicks, glm::vec2 offset = glm::vec2(0.0f)) {
    SceneObject* object = MakeBox(name, parent, offset);
    Button* button = object->AddComponent<Button>();
    button->targetGraphic = object->GetComponent<Image>();
    button->onClick.push_back([&clicks] { ++clicks; });
    return button;
  }

  void Push(PointerPhase phase, glm::vec2 at, int pointerId = 0) { input.PushPointer(phase, pointerId, at); }
  // A press and release at one point within one frame.
  void Tap(glm::vec2 at) {
    Push(PointerPhase::Down, at);
    Push(PointerPhase::Up, at);
    RunFrames(1);
  }

  UiSystem& ui = UiSystem::Of(engine);
  InputQueue& input = InputQueue::Of(engine);
};
