// Hook order over a component's life, through parents, and for components added mid-frame.
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

// Shared by the Recorders of this file, so lines from several objects land in one sequence and
// their order can be compared. It outlives each fixture, so whatever one test leaves behind has to
// be cleared before the next begins.
std::vector<std::string> journal;

class Recorder : public Component {
public:
  explicit Recorder(std::string label = "r") : label(std::move(label)) {}
  std::string label;
  void OnCreate() override { journal.push_back(label + ".create"); }
  void OnActivate() override { journal.push_back(label + ".activate"); }
  void OnFirstFrame() override { journal.push_back(label + ".first"); }
  void OnFrame() override { journal.push_back(label + ".frame"); }
  void OnLateFrame() override { journal.push_back(label + ".late"); }
  void OnDeactivate() override { journal.push_back(label + ".deactivate"); }
  void OnDestroyed() override { journal.push_back(label + ".destroyed"); }
};

// Adds a Recorder to its own object during its first OnFrame.
class Spawner : public Component {
public:
  // The flag limits this to one Recorder. Without it the next frame would add a second one, and
  // its create and activate lines would mix with the first frame of "late".
  void OnFrame() override {
    if (!spawned) Object().AddComponent<Recorder>("late");
    spawned = true;
  }
  bool spawned = false;
};

using Lines = std::vector<std::string>;

class LifecycleTest : public EngineFixture {
protected:
  void SetUp() override { journal.clear(); }
  // Hands over the lines so far and leaves the journal empty, so each expectation covers just what
  // happened since the previous Take.
  Lines Take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, HooksRunInOrderOverALife) {
  SceneObject* object = engine.CreateObject("a");
  object->AddComponent<Recorder>();
  // The object is already active, so both hooks run inside AddComponent, before any frame.
  EXPECT_EQ(Take(), (Lines{"r.create", "r.activate"}));
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"r.first", "r.frame", "r.late"}));
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"r.frame", "r.late"}));
  engine.Destroy(object);
  EXPECT_EQ(Take(), Lines{}) << "destruction waits for the end of the frame";
  RunFrames(1);
  // The pending destruction is carried out at the end of this frame. Neither "r.frame" nor
  // "r.late" may appear before the teardown, and deactivation comes before destruction.
  EXPECT_EQ(Take(), (Lines{"r.deactivate", "r.destroyed"})) << "an object on its way out gets no more frames";
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivationOnly) {
  // The last argument makes the object start inactive. Adding the component then journals nothing,
  // and its create hook is held back until the first SetActive(true).
  SceneObject* object = engine.CreateObject("a", nullptr, false);
  object->AddComponent<Recorder>();
  RunFrames(2);
  EXPECT_EQ(Take(), Lines{}) << "nothing runs on an object that was never active";
  object->SetActive(true);
  object->SetActive(false);
  object->SetActive(true);
  // No frame ran between the three switches, so the hooks run within SetActive itself. Create
  // appears once although the object was activated twice.
  EXPECT_EQ(Take(), (Lines{"r.create", "r.activate", "r.deactivate", "r.activate"}));
  // The object has been active before, but not during a frame, so the first-frame hook is still
  // owed and comes now.
  RunFrames(1);
  object->SetActive(false);
  object->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"r.first", "r.frame", "r.late", "r.deactivate", "r.activate", "r.frame", "r.late"}))
      << "the first frame runs once, even after a reactivation";
}

TEST_F(LifecycleTest, ActivityFlowsThroughParentsParentFirst) {
  SceneObject* parent = engine.CreateObject("parent", nullptr, false);
  // The child's own switch is on. It counts as inactive in the hierarchy because its parent is
  // off.
  SceneObject* child = engine.CreateObject("child", parent);
  parent->AddComponent<Recorder>("p");
  child->AddComponent<Recorder>("c");
  EXPECT_FALSE(child->ActiveInHierarchy());
  parent->SetActive(true);
  // Switching on the parent also creates the child's component. The parent's component finishes
  // both of its hooks before the child's starts.
  EXPECT_EQ(Take(), (Lines{"p.create", "p.activate", "c.create", "c.activate"}));
  child->SetActive(false);
  parent->SetActive(false);
  parent->SetActive(true);
  // The child's deactivate comes from its own switch. The parent's two switches then add nothing
  // for the child, whose own switch is still off.
  EXPECT_EQ(Take(), (Lines{"c.deactivate", "p.deactivate", "p.activate"}))
      << "an inactive child stays inactive when its parent comes back";
  EXPECT_FALSE(child->ActiveInHierarchy());
  child->SetActive(true);
  // No "c.create" here: the component was created when the parent was first activated, and that
  // happens once.
  EXPECT_EQ(Take(), Lines{"c.activate"});
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrames) {
  SceneObject* object = engine.CreateObject("a");
  Recorder* recorder = object->AddComponent<Recorder>();
  RunFrames(1);
  // Drops the lines of creation and of the first frame, leaving just what the disabling causes.
  Take();
  recorder->SetEnabled(false);
  RunFrames(1);
  recorder->SetEnabled(true);
  // Had the disabled component taken part in the frame, its lines would stand between these two.
  // There is no "r.first" either, as that hook already ran.
  EXPECT_EQ(Take(), (Lines{"r.deactivate", "r.activate"}));
}

// Overrides nothing itself: its hooks come from Recorder.
class QuietRecorder : public Recorder {
public:
  QuietRecorder() : Recorder("q") {}
};

// Looking for hooks declared by the component's own class would find none here and leave it
// without frames. The overrides count wherever they stand in the class hierarchy.
TEST_F(LifecycleTest, HooksInheritedFromABaseStillRun) {
  engine.CreateObject("a")->AddComponent<QuietRecorder>();
  engine.RunFrame(kHeadlessFrameTicks);
  EXPECT_EQ(Take(), (Lines{"q.create", "q.activate", "q.first", "q.frame", "q.late"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsOnTheNext) {
  SceneObject* object = engine.CreateObject("a");
  object->AddComponent<Spawner>();
  RunFrames(1);
  // Create and activate run at once, inside the spawner's OnFrame. The new component gets no late
  // hook from that same frame, although the late phase is still to come.
  EXPECT_EQ(Take(), (Lines{"late.create", "late.activate"}));
  RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"late.first", "late.frame", "late.late"}));
}

TEST_F(LifecycleTest, DestroyingAParentTearsDownTheSubtree) {
  SceneObject* parent = engine.CreateObject("parent");
  SceneObject* child = engine.CreateObject("child", parent);
  parent->AddComponent<Recorder>("p");
  child->AddComponent<Recorder>("c");
  // A Ref turns false once its object is gone, which a raw pointer could not show.
  Ref<SceneObject> childRef(child);
  Take();
  engine.Destroy(parent);
  EXPECT_TRUE(childRef) << "a destroyed object stays readable until the frame ends";
  EXPECT_EQ(engine.Find("child"), nullptr) << "but finding skips it at once";
  // A frame of zero ticks is enough to carry out pending destruction.
  engine.RunFrame(0);
  // The whole subtree is deactivated before any of it is destroyed, parent first in both passes. A
  // depth-first teardown of one object at a time would give "p.deactivate", "p.destroyed" first.
  EXPECT_EQ(Take(), (Lines{"p.deactivate", "c.deactivate", "p.destroyed", "c.destroyed"}));
  EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, RemovingAComponentKeepsTheObject) {
  SceneObject* object = engine.CreateObject("a");
  Recorder* first = object->AddComponent<Recorder>("one");
  object->AddComponent<Recorder>("two");
  Ref<Recorder> firstRef(first);
  Take();
  // Destroys the component alone. The object and its second Recorder go on.
  engine.Destroy(first);
  EXPECT_EQ(object->GetComponent<Recorder>()->label, "two") << "a component being removed is not found";
  RunFrames(1);
  EXPECT_FALSE(firstRef);
  EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);
  // The teardown of "one" follows the late hook of "two", since removal waits for the end of the
  // frame.
  EXPECT_EQ(Take(), (Lines{"two.first", "two.frame", "two.late", "one.deactivate", "one.destroyed"}))
      << "a component removed in its first frame still gets its teardown, not its frame";
}

}  // namespace
