// Which element a press lands on, how the hooks reach it, and what makes a click.
#include "platform/ui/UiFixture.h"

#include "platform/ui/OpacityGroup.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Text.h"

#include <functional>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A handler that notes the hooks it gets, with the object it sits on.
class HookRecorder : public Component, public PointerHandler {
public:
  // The journal is borrowed and must outlive the hooks. Several recorders may share one, which
  // shows the order of hooks across objects, as in "Left.down", "Right.down".
  explicit HookRecorder(Lines* journal) : journal(journal) {}
  Lines* journal;
  void OnPointerDown(const PointerEvent&) override { journal->push_back(Object().name + ".down"); }
  void OnPointerUp(const PointerEvent&) override { journal->push_back(Object().name + ".up"); }
  void OnPointerClick(const PointerEvent&) override { journal->push_back(Object().name + ".click"); }
};

class UiPointerTest : public UiFixture {
protected:
  // Handed to MakeButton by reference, so the buttons' handlers count straight into these members.
  int backClicks = 0;
  int frontClicks = 0;
};

// Back spans x 490 to 690 and Front 590 to 790. The first tap at 640 lies on both, the second at
// 500 on Back alone.
TEST_F(UiPointerTest, TheLaterOfOverlappingSiblingsTakesThePress) {
  SceneObject* canvas = MakeCanvas("Canvas");
  MakeButton("Back", canvas, backClicks, {-50.0f, 0.0f});
  MakeButton("Front", canvas, frontClicks, {50.0f, 0.0f});
  Tap(kCentre);
  EXPECT_EQ(frontClicks, 1) << "where they overlap the later sibling is drawn on top";
  EXPECT_EQ(backClicks, 0);
  Tap(kCentre + glm::vec2(-140.0f, 0.0f));
  EXPECT_EQ(backClicks, 1) << "where only the earlier one lies it takes the press";
  EXPECT_EQ(frontClicks, 1);
}

TEST_F(UiPointerTest, TheCanvasWithTheHigherSortOrderIsOnTop) {
  // Created before the page, so without the sort order the page would lie on top of it; the second
  // half of the test shows exactly that.
  SceneObject* popups = MakeCanvas("Popups", 5);
  MakeButton("Front", popups, frontClicks);
  SceneObject* page = MakeCanvas("Page", 0);
  MakeButton("Back", page, backClicks);
  Tap(kCentre);
  EXPECT_EQ(frontClicks, 1) << "sort order beats hierarchy order";
  EXPECT_EQ(backClicks, 0);

  popups->GetComponent<Canvas>()->sortOrder = 0;
  Tap(kCentre);
  EXPECT_EQ(backClicks, 1) << "on equal sort orders the later canvas is on top";
}

TEST_F(UiPointerTest, ElementsThatTakeNoPressLetItThrough) {
  // Each case changes a cover lying over a button on a lower canvas. An image with alpha 0 still
  // takes the press, whereas a group at 0 lets it through; a group at 0.01 already counts as
  // shown.
  struct Case {
    const char* what;
    std::function<void(SceneObject& cover)> change;
    bool coverWins;
  } cases[] = {
      {"nothing changed", [](SceneObject&) {}, true},
      {"inactive", [](SceneObject& cover) { cover.SetActive(false); }, false},
      {"image switched off", [](SceneObject& cover) { cover.GetComponent<Image>()->SetEnabled(false); }, false},
      {"no raycast target", [](SceneObject& cover) { cover.GetComponent<Image>()->raycastTarget = false; }, false},
      {"image alpha 0", [](SceneObject& cover) { cover.GetComponent<Image>()->SetOpacity(0.0f); }, true},
      {"group passing presses through",
       [](SceneObject& cover) { cover.AddComponent<OpacityGroup>()->blocksRaycasts = false; }, false},
      {"group faded to 0", [](SceneObject& cover) { cover.AddComponent<OpacityGroup>()->SetOpacity(0.0f); }, false},
      {"group nearly faded", [](SceneObject& cover) { cover.AddComponent<OpacityGroup>()->SetOpacity(0.01f); }, true},
      {"group faded to 0 above it",
       [](SceneObject& cover) { cover.Parent()->AddComponent<OpacityGroup>()->SetOpacity(0.0f); }, false},
      {"its canvas switched off",
       [](SceneObject& cover) { cover.Parent()->Parent()->GetComponent<Canvas>()->SetEnabled(false); }, false},
  };
  for (const Case& c : cases) {
    SceneObject* canvas = MakeCanvas("Canvas");
    // Created after the cover's canvas, so only the sort order of -1 puts it underneath.
    MakeButton("Beneath", MakeCanvas("Lower", -1), backClicks);
    // The extra level gives one case a parent to fade that is not the canvas itself. The cases
    // reach the canvas through two Parent() calls, so this depth must stay as it is.
    SceneObject* holder = engine.CreateObject("Holder", canvas);
    SceneObject* cover = MakeBox("Cover", holder);
    c.change(*cover);
    backClicks = 0;
    Tap(kCentre);
    EXPECT_EQ(backClicks, c.coverWins ? 0 : 1)
        << c.what << ": expected the press on " << (c.coverWins ? "the cover" : "the button beneath");
    // No click on the lower button could also mean that the press hit nothing, so the element hit
    // is checked by name too.
    EXPECT_EQ(ui.HitTest(kCentre)->name, c.coverWins ? "Cover" : "Beneath") << c.what;
    // The next case uses the same names and the same spot, so both canvases are removed and a
    // frame is run before it builds its own.
    for (SceneObject* root : {canvas, engine.Find("Lower")}) engine.Destroy(root);
    RunFrames(1);
  }
}

TEST_F(UiPointerTest, ANonInteractableButtonSwallowsThePressWithoutClicking) {
  SceneObject* canvas = MakeCanvas("Canvas");
  MakeButton("Beneath", canvas, backClicks);
  Button* front = MakeButton("Front", canvas, frontClicks);
  // The button stops clicking but its image is still a raycast target, which is why the press ends
  // here and does not fall through to 'Beneath'.
  front->interactable = false;
  Tap(kCentre);
  EXPECT_EQ(frontClicks, 0) << "a greyed-out button does not click";
  EXPECT_EQ(backClicks, 0) << "nor does the press reach what lies under it";

  front->interactable = true;
  OpacityGroup* group = canvas->AddComponent<OpacityGroup>();
  // The button's own flag is true again at this point; IsInteractable also takes the groups above
  // into account and so still returns false.
  group->interactable = false;
  Tap(kCentre);
  EXPECT_FALSE(front->IsInteractable());
  EXPECT_EQ(frontClicks, 0) << "a group that is not interactable stops its buttons";
  group->interactable = true;
  Tap(kCentre);
  EXPECT_EQ(frontClicks, 1);
}

TEST_F(UiPointerTest, AClickIsADownAndAnUpOnTheSameElement) {
  Lines journal;
  SceneObject* canvas = MakeCanvas("Canvas");
  // The boxes span x 390 to 590 and 690 to 890, both at y 310 to 410, so `left` and `right` each
  // hit one box and `empty`, at y 660, hits none.
  MakeBox("Left", canvas, {-150.0f, 0.0f})->AddComponent<HookRecorder>(&journal);
  MakeBox("Right", canvas, {150.0f, 0.0f})->AddComponent<HookRecorder>(&journal);
  const glm::vec2 left = kCentre + glm::vec2(-150.0f, 0.0f);
  const glm::vec2 right = kCentre + glm::vec2(150.0f, 0.0f);
  const glm::vec2 empty = kCentre + glm::vec2(0.0f, 300.0f);

  struct Case {
    const char* what;
    glm::vec2 down, up;
    Lines expected;
  } cases[] = {
      {"down and up on one element", left, left, {"Left.down", "Left.up", "Left.click"}},
      {"released on another element: the up goes to the pressed one", left, right, {"Left.down", "Left.up"}},
      {"released on nothing", left, empty, {"Left.down", "Left.up"}},
      {"pressed on nothing", empty, right, {}},
  };
  for (const Case& c : cases) {
    journal.clear();
    // The press is made in one frame and released in the next, so the pressed element has to be
    // remembered between them. The up goes to that element wherever the pointer is by then; a
    // click follows only if the pointer is still on it.
    Push(PointerPhase::Down, c.down);
    RunFrames(1);
    Push(PointerPhase::Move, c.up);
    Push(PointerPhase::Up, c.up);
    RunFrames(1);
    EXPECT_EQ(journal, c.expected) << c.what;
  }

  // All four events fall in one frame and are handled in the order they were pushed. The pointer
  // ids keep the presses apart: the second finger lifts first and clicks Right while Left is still
  // held.
  journal.clear();
  Push(PointerPhase::Down, left, 1);
  Push(PointerPhase::Down, right, 2);
  Push(PointerPhase::Up, right, 2);
  Push(PointerPhase::Up, left, 1);
  RunFrames(1);
  EXPECT_EQ(journal, (Lines{"Left.down", "Right.down", "Right.up", "Right.click", "Left.up", "Left.click"}))
      << "two fingers press and click separately";
}

TEST_F(UiPointerTest, APressOnAChildReachesTheNearestHandlerAbove) {
  Lines journal;
  SceneObject* canvas = MakeCanvas("Canvas");
  Button* button = MakeButton("Play", canvas, frontClicks);
  SceneObject* label = engine.CreateObject("Label", &button->Object());
  label->AddComponent<Text>()->text = "Play";
  Tap(kCentre);
  // The hit test names the topmost element even if nothing on it handles pointers; the hooks then
  // go to the nearest handler at or above it, here the button.
  EXPECT_EQ(ui.HitTest(kCentre), label) << "the label is drawn over its button";
  EXPECT_EQ(frontClicks, 1) << "the label does not keep the press from its button";

  // A handler below the button takes the press for itself.
  label->AddComponent<HookRecorder>(&journal);
  // The recorder on the label is now the nearest handler, so the button hears nothing and its
  // count stays at 1.
  Tap(kCentre);
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(journal, (Lines{"Label.down", "Label.up", "Label.click"}));
}

TEST_F(UiPointerTest, HandlersMayDestroyOrHideWhatWasPressed) {
  SceneObject* canvas = MakeCanvas("Canvas");
  SceneObject* page = engine.CreateObject("Page", canvas);
  Button* close = MakeButton("Close", page, frontClicks);
  // The first handler closes the page for good; the second still runs for this click.
  close->onClick.insert(close->onClick.begin(), [this, page, close] {
    engine.Destroy(page);
    close->onClick.push_back([] { ADD_FAILURE() << "a handler added during a click runs from the next one"; });
  });
  Tap(kCentre);
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(engine.Find("Page"), nullptr);
  Tap(kCentre);
  EXPECT_EQ(frontClicks, 1) << "the page is gone";

  // A press whose element is destroyed before the release: the release goes nowhere.
  Lines journal;
  SceneObject* doomed = MakeBox("Doomed", canvas);
  doomed->AddComponent<HookRecorder>(&journal);
  Push(PointerPhase::Down, kCentre);
  RunFrames(1);
  // Destroyed between the down and the up, so the remembered press must not lead to the dead
  // element when the release arrives.
  engine.Destroy(doomed);
  RunFrames(1);
  Push(PointerPhase::Up, kCentre);
  RunFrames(1);
  EXPECT_EQ(journal, Lines{"Doomed.down"});

  // A release hook that hides its element: no click follows.
  SceneObject* hiding = MakeBox("Hiding", canvas);
  struct HideOnUp : Component, PointerHandler {
    void OnPointerUp(const PointerEvent&) override { Object().SetActive(false); }
  };
  // The order of these two lines matters: the hiding component gets the up first, and the recorder
  // after it then shows that a hidden element's remaining components are passed over.
  hiding->AddComponent<HideOnUp>();
  hiding->AddComponent<HookRecorder>(&journal);
  // Still holds "Doomed.down" from the part before.
  journal.clear();
  Tap(kCentre);
  EXPECT_EQ(journal, Lines{"Hiding.down"}) << "components after the hiding one get neither the up nor a click";
}

}  // namespace

namespace {

// Behind a full-screen ad (or in the background) the game is not in front: nothing new is pressed,
// and a press from before is let go without a click.
TEST_F(UiPointerTest, WhileTheGameIsNotInFrontNothingIsPressedAndHeldPressesAreLetGo) {
  Lines journal;
  SceneObject* canvas = MakeCanvas("Canvas");
  MakeBox("Box", canvas)->AddComponent<HookRecorder>(&journal);

  // Set before the tap, so both the press and the key arrive while the game is covered. They are
  // dropped, not kept for later.
  engine.SetApplicationCovered(true);
  Tap(kCentre);
  input.PushKey(InputKey::RaceControl, true);
  RunFrames(1);
  EXPECT_EQ(journal, Lines{}) << "expected no hooks for a tap behind the ad";
  EXPECT_FALSE(input.KeyHeld(InputKey::RaceControl)) << "expected the key not pressed behind the ad";

  engine.SetApplicationCovered(false);
  // Pressed in front this time, with a frame run, so that box and key are really held when the
  // cover comes.
  Push(PointerPhase::Down, kCentre);
  input.PushKey(InputKey::RaceControl, true);
  RunFrames(1);
  engine.SetApplicationCovered(true);
  // This up lies on the pressed box and would otherwise make a click. The box still hears exactly
  // one up, whether the cover or the finger ends the press.
  Push(PointerPhase::Up, kCentre);
  input.PushKey(InputKey::RaceControl, false);
  RunFrames(1);
  EXPECT_EQ(journal, (Lines{"Box.down", "Box.up"})) << "expected the held press let go without a click";
  EXPECT_FALSE(input.KeyHeld(InputKey::RaceControl)) << "expected the held key let go";
}

}  // namespace
