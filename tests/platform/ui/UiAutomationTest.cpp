// Scripts pressing UI elements by name, and the "ui" section of the dump.
#include "platform/ui/UiFixture.h"

#include "platform/automation/Automation.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/input/InputQueue.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"

#include <sstream>

namespace {

// Drives the UI through short scripts and checks what comes back: the exit status, the failure
// text, the printed JSON and the dump. BuildPage puts a title and a labelled button on a canvas;
// Run then parses a script against the commands SetUp added and alternates the runner with engine
// frames, so that presses reach the elements. Click handlers count into the fixture's members. The
// page and the counters outlive a single Run, so a later script in the same test starts from what
// an earlier one left.
class UiAutomationTest : public UiFixture {
protected:
  void SetUp() override {
    Prefs::Install(std::make_unique<MemoryKeyValueStore>());
    AddUiAutomation(automation, engine);
  }
  void TearDown() override { Prefs::Install(nullptr); }

  // Runs the script to its end; returns its exit status and keeps the failure in `failure`.
  int Run(const std::string& text) {
    // A script that does not parse fails the test at once and gives -1, which no case here
    // expects, so a typo cannot pass for a command that failed with status 1. `failure` then keeps
    // its old text.
    auto parsed = ParseScript(text, automation.Commands());
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
      ADD_FAILURE() << "line " << error->line << ": " << error->message;
      return -1;
    }
    // The name "test" and the line number lead each failure message, as in "test:1: cannot click
    // ...". A frame runs after every Advance that returns true, which lets the UI work off the
    // input before the script goes on.
    ScriptRunner runner(automation, std::get<std::vector<ScriptLine>>(std::move(parsed)), "test");
    while (runner.Advance() && !engine.QuitRequested()) engine.RunFrame(kHeadlessFrameTicks);
    failure = runner.FailureMessage();
    return runner.ExitStatus();
  }

  // A page with a "Play" button labelled "Play" that retitles the page's "Title" when clicked.
  void BuildPage() {
    canvas = MakeCanvas("Canvas");
    Text* title = engine.CreateObject("Title", canvas)->AddComponent<Text>();
    title->text = "Main Menu";
    // With no raycast target and no handler, the title is the element that `press Title` must
    // refuse as not interactable.
    title->raycastTarget = false;
    play = MakeButton("Play", canvas, clicks);
    play->onClick.push_back([title] { title->text = "Clicked"; });
    Text* label = engine.CreateObject("Label", &play->Object())->AddComponent<Text>();
    label->text = "Play";
  }

  // Declared before `automation`, which is constructed with it and so must also be destroyed
  // first.
  std::ostringstream out;
  Automation automation{engine, out};
  std::string failure;
  SceneObject* canvas = nullptr;
  Button* play = nullptr;
  int clicks = 0;
  int coverClicks = 0;
};

TEST_F(UiAutomationTest, ClickPressesAndReleasesTheNamedElement) {
  BuildPage();
  // The title is created first, so it is entry 0 of the dump's "ui" list; its new text shows that
  // the click ran the button's handlers.
  EXPECT_EQ(Run("click Play\nexpect /ui/0/text \"Clicked\"\n"), 0) << failure;
  EXPECT_EQ(clicks, 1);
  // Through the label, too: it stands on its button.
  EXPECT_EQ(Run("click Label\n"), 0) << failure;
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiAutomationTest, LocatePrintsWhereATouchFromTheTopLeftReachesTheElement) {
  BuildPage();
  ASSERT_EQ(Run("locate Play\n"), 0) << failure;
  const nlohmann::json located = nlohmann::json::parse(out.str());
  EXPECT_EQ(located["locate"], "Play");
  const glm::vec2 screen{located["screen"][0].get<float>(), located["screen"][1].get<float>()};
  EXPECT_EQ(screen, UiSystem::Of(engine).ScreenSize());
  // A driver's touch there, in the screen's own coordinates (from the bottom left), clicks it.
  const glm::vec2 touch{located["x"].get<float>(), screen.y - located["y"].get<float>()};
  // Locate counts y from the top and the queue from the bottom, hence the subtraction above. Down
  // and up in one frame still make a click.
  InputQueue::Of(engine).PushPointer(PointerPhase::Down, 7, touch);
  InputQueue::Of(engine).PushPointer(PointerPhase::Up, 7, touch);
  engine.RunFrame(kHeadlessFrameTicks);
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(Run("locate Nowhere\n"), 0);
  EXPECT_NE(failure.find("'Nowhere'"), std::string::npos) << failure;
}

TEST_F(UiAutomationTest, ClickFailsNamingTheElementAndWhy) {
  BuildPage();
  SceneObject* hidden = MakeBox("Hidden", canvas);
  hidden->AddComponent<Button>();
  hidden->SetActive(false);
  SceneObject* other = MakeCanvas("Other");
  MakeBox("OnOther", other)->AddComponent<Button>();
  other->GetComponent<Canvas>()->SetEnabled(false);

  // The cases run in order on one page and their changes add up: 'Overlay' from one case is still
  // there in the next, which only stops it taking presses. Reordering them changes the expected
  // messages.
  struct Case {
    const char* script;
    std::function<void()> before;
    const char* message;
  } cases[] = {
      {"click Nowhere\n", [] {}, "test:1: cannot click 'Nowhere': there is no UI element of that name"},
      {"click Hidden\n", [] {}, "test:1: cannot click 'Hidden': it is inactive"},
      {"click OnOther\n", [] {}, "test:1: cannot click 'OnOther': its canvas 'Other' is switched off"},
      {"press Title\n", [] {},
       "test:1: cannot press 'Title': it is not interactable (nothing on it takes pointer input)"},
      {"click Play\n", [this] { play->interactable = false; }, "test:1: cannot click 'Play': it is not interactable"},
      {"click Play\n",
       [this] {
         play->interactable = true;
         MakeBox("Overlay", canvas, {0.0f, 0.0f}, {1280.0f, 720.0f});
       },
       "test:1: cannot click 'Play': it is covered by 'Overlay'"},
      {"click Play\n", [this] { engine.Find("Overlay")->GetComponent<Image>()->raycastTarget = false; }, ""},
      {"click Play\n", [this] { play->Object().AddComponent<OpacityGroup>()->SetOpacity(0.0f); },
       "test:1: cannot click 'Play': nothing at its centre takes the press (no raycast target, a group faded out "
       "or passing presses through, or no area)"},
      {"click Play\n",
       [this] {
         // Made after Play at the same place, so it lies on top. The message names the button
         // 'Cover', not the label 'CoverLabel' that stands on it.
         Button* cover = MakeButton("Cover", canvas, coverClicks);
         engine.CreateObject("CoverLabel", &cover->Object())->AddComponent<Text>()->text = "OK";
       },
       "test:1: cannot click 'Play': it is covered by 'Cover'"},
  };
  for (const Case& c : cases) {
    c.before();
    clicks = 0;
    // An empty message marks a click that should work: status 0, no failure text and one click.
    // Any other case expects status 1 and no click.
    const int expectedStatus = *c.message ? 1 : 0;
    EXPECT_EQ(Run(c.script), expectedStatus) << c.script;
    EXPECT_EQ(failure, c.message);
    EXPECT_EQ(clicks, expectedStatus ? 0 : 1) << "after '" << c.message << "'";
  }
}

TEST_F(UiAutomationTest, PressAndReleaseAreTheTwoHalvesOfAClick) {
  struct HoldControl : Component, PointerHandler {
    bool held = false;
    void OnPointerDown(const PointerEvent&) override { held = true; }
    void OnPointerUp(const PointerEvent&) override { held = false; }
  };
  BuildPage();
  // 250 units below the centre this box spans y 60 to 160, clear of Play at 310 to 410, so neither
  // covers the other.
  HoldControl* hold = MakeBox("Hold", canvas, {0.0f, -250.0f})->AddComponent<HoldControl>();
  EXPECT_EQ(Run("press Hold\n"), 0) << failure;
  EXPECT_TRUE(hold->held);
  // The press outlasts the script that made it: a second runner, a frame later, releases it.
  EXPECT_EQ(Run("wait 1\nrelease Hold\n"), 0) << failure;
  EXPECT_FALSE(hold->held);

  EXPECT_EQ(Run("press Play\n"), 0) << failure;
  EXPECT_EQ(clicks, 0) << "a press alone is no click";
  EXPECT_EQ(Run("release Play\n"), 0) << failure;
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiAutomationTest, TheDumpListsShownElementsWithTextsAndAlphas) {
  BuildPage();
  OpacityGroup* group = canvas->AddComponent<OpacityGroup>();
  group->SetOpacity(0.5f);
  // An image's own opacity counts for that image alone, a group's for all below it: Play gets 0.5
  // × 0.5 = 0.25, while its label stays at the group's 0.5.
  play->Object().GetComponent<Image>()->SetOpacity(0.5f);
  engine.CreateObject("Gone", canvas)->AddComponent<Text>()->text = "inactive";
  engine.Find("Gone")->SetActive(false);
  // A page without a picture of its own is no element, but what is on it is.
  SceneObject* page = engine.CreateObject("Page", canvas);
  Button* off = MakeButton("Off", page, clicks);
  off->interactable = false;

  // Play takes its text from its label, and the label is interactable because it stands on Play.
  // 'Off' has no text below it, so its text is empty rather than left out.
  const nlohmann::json expected = nlohmann::json::parse(R"([
    {"name": "Title", "text": "Main Menu", "interactable": false, "alpha": 0.5},
    {"name": "Play", "text": "Play", "interactable": true, "alpha": 0.25},
    {"name": "Label", "text": "Play", "interactable": true, "alpha": 0.5},
    {"name": "Off", "text": "", "interactable": false, "alpha": 0.5}
  ])");
  // The order of the list counts in this comparison. The alphas can be compared exactly because
  // 0.5 and 0.25 have exact binary forms.
  EXPECT_EQ(automation.Dump()["ui"], expected) << "got " << automation.Dump()["ui"].dump();

  canvas->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(automation.Dump()["ui"], nlohmann::json::array()) << "a switched-off canvas shows nothing";
}

}  // namespace
