#pragma once
// The free-gift popup as the boot scene builds it, on a canvas of its own beside a mediator on
// scripted networks that knows the maker's two gift links. The popup stays hidden until `OpenPopup`.
#include "ads/MediatorFixture.h"
#include "menu/GiftHandler.h"
#include "platform/input/InputQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/builders/FreeGiftPopup.h"

#include <string>

class GiftPopupFixture : public MediatorFixture {
protected:
  static constexpr const char* kSocialPage = "https://social.example/maker";
  static constexpr const char* kChannel = "https://video.example/maker";

  void SetUp() override {
    MediatorFixture::SetUp();
    mediator->socialPageLink = kSocialPage;
    mediator->videoChannelLink = kChannel;
    canvas = engine.CreateObject("GiftCanvas");
    canvas->AddComponent<Canvas>();
    gifts = BuildPopup();
  }

  // A new popup, which the mediator shows from now on.
  GiftHandler* BuildPopup() {
    SceneObject* popup = engine.CreateObject("freeGiftPopUp", canvas, false);
    BuildFreeGiftPopup(engine, *popup);
    mediator->freeGiftPopUp = popup;
    return popup->GetComponent<GiftHandler>();
  }

  // The mediator shows the popup; its first frame has run.
  void OpenPopup() {
    mediator->ShowFreeGiftPopUp();
    RunFrames(1);
  }

  // A press and release at the centre of the active element `name`, through the pointer path.
  void Tap(const std::string& name) {
    SceneObject* element = engine.Find(name);
    ASSERT_NE(element, nullptr) << "expected an active '" << name << "'";
    const auto rect = RectTransform::ScreenRectOf(*element);
    ASSERT_TRUE(rect.has_value()) << "expected '" << name << "' on a canvas";
    InputQueue& input = InputQueue::Of(engine);
    input.PushPointer(PointerPhase::Down, 0, rect->Center());
    input.PushPointer(PointerPhase::Up, 0, rect->Center());
    RunFrames(1);
  }

  static int Coins() { return Prefs::GetInt("totalCoins"); }
  static bool Taken(const Ref<Button>& gift) { return !gift->interactable && gift->Object().Child(0)->ActiveSelf(); }

  SceneObject* canvas = nullptr;
  GiftHandler* gifts = nullptr;
};
