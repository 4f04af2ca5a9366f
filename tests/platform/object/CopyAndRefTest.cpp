// Weak references, deep copies with remapped references, and scene loads.
#include "support/EngineFixture.h"

#include "platform/object/DontDestroyOnLoad.h"

#include <thread>

namespace {

// Holds each kind of member a copy has to deal with: references to an object, to a component and
// in a vector, and plain values. Its counter tells whether OnCreate ran on this instance.
class Linker : public Component {
public:
  Ref<SceneObject> part;
  Ref<Linker> partner;
  Ref<SceneObject> outside;
  std::vector<Ref<SceneObject>> parts;
  int speed = 0;
  int creates = 0;
  void OnCreate() override { ++creates; }
};

// With its copy constructor deleted this component cannot be duplicated; the copy of its object is
// expected to go ahead without it.
class NotCopyable : public Component {
public:
  NotCopyable() = default;
  NotCopyable(const NotCopyable&) = delete;
};

// References to anything inside the copied hierarchy must point at the matching part of the copy,
// and those leading out of it must stay.
TEST_F(EngineFixture, CopyRemapsReferencesIntoTheCopy) {
  SceneObject* outsider = engine.CreateObject("outsider");
  SceneObject* animal = engine.CreateObject("animal");
  SceneObject* leg = engine.CreateObject("leg", animal);
  leg->SetLocalPosition({1, 2, 3});
  leg->tag = "Leg";
  Linker* head = animal->AddComponent<Linker>();
  Linker* legLinker = leg->AddComponent<Linker>();
  head->part = leg;
  head->partner = legLinker;
  head->outside = outsider;
  // The second entry is the root itself, so remapping must cover the copied object as well as its
  // children.
  head->parts = {leg, animal};
  head->speed = 7;
  animal->AddComponent<NotCopyable>();

  SceneObject* copy = engine.Copy(*animal);
  Linker* copiedHead = copy->GetComponent<Linker>();
  ASSERT_NE(copiedHead, nullptr);
  SceneObject* copiedLeg = copy->FindChild("leg");
  ASSERT_NE(copiedLeg, nullptr);
  EXPECT_EQ(copiedHead->part.Get(), copiedLeg) << "expected the copy's own leg, got the original's";
  EXPECT_EQ(copiedHead->partner.Get(), copiedLeg->GetComponent<Linker>());
  EXPECT_EQ(copiedHead->outside.Get(), outsider) << "references out of the hierarchy stay as they were";
  EXPECT_EQ(copiedHead->parts[0].Get(), copiedLeg);
  EXPECT_EQ(copiedHead->parts[1].Get(), copy);
  EXPECT_EQ(copiedHead->speed, 7);
  // The original's count of 1 is copied along with the other fields, and the copy's own OnCreate
  // then makes it 2.
  EXPECT_EQ(copiedHead->creates, 2) << "the copy takes the original's fields, then is created itself";
  EXPECT_EQ(copiedLeg->LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(copiedLeg->tag, "Leg");
  EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
  EXPECT_EQ(head->part.Get(), leg) << "the original is untouched";
}

// OnCreate waits until an object is first active. The copy starts at the original's 0 and reaches
// 1 when activated, while the original, never activated, stays at 0.
TEST_F(EngineFixture, CopyOfInactiveObjectStaysInactive) {
  SceneObject* original = engine.CreateObject("template", nullptr, false);
  Linker* linker = original->AddComponent<Linker>();
  SceneObject* copy = engine.Copy(*original);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(copy->GetComponent<Linker>()->creates, 0);
  copy->SetActive(true);
  EXPECT_EQ(copy->GetComponent<Linker>()->creates, 1);
  EXPECT_EQ(linker->creates, 0);
}

TEST_F(EngineFixture, SceneLoadReplacesAllButKeptObjects) {
  Ref<SceneObject> menuThing;
  // The scene's builder stores a weak reference in the test's local, which later shows whether the
  // object is gone without touching it.
  engine.RegisterScene("MenuScene", 1, [&](Engine& e) { menuThing = e.CreateObject("menu thing"); });
  engine.RegisterScene("InGame", 2, [](Engine& e) { e.CreateObject("race thing"); });
  SceneObject* mediator = engine.CreateObject("mediator");
  mediator->AddComponent<DontDestroyOnLoad>();
  // Has no DontDestroyOnLoad of its own; it survives the load only through its parent.
  SceneObject* popup = engine.CreateObject("popup", mediator);

  engine.OpenFirstScene("MenuScene");
  EXPECT_EQ(engine.ActiveSceneName(), "MenuScene");
  ASSERT_TRUE(menuThing);
  engine.LoadScene(2);
  EXPECT_TRUE(menuThing) << "a load waits for the end of the frame";
  RunFrames(1);
  EXPECT_EQ(engine.ActiveSceneName(), "InGame");
  EXPECT_FALSE(menuThing) << "a reference into the unloaded scene should read null";
  EXPECT_NE(engine.Find("race thing"), nullptr);
  EXPECT_EQ(engine.Find("mediator"), mediator);
  EXPECT_EQ(engine.Find("popup"), popup);
  // An unknown name leaves the current scene active, even after the frame in which a load would
  // take place.
  engine.LoadScene("NoSuchScene");
  RunFrames(1);
  EXPECT_EQ(engine.ActiveSceneName(), "InGame");
}

// The object called deep is active itself but hangs under an inactive parent, which is enough to
// hide it from Find and the searches by type unless they are passed true. FindChild follows the
// path regardless of activity, and GetComponentInParent begins with the object itself.
TEST_F(EngineFixture, FindingByNameTagAndType) {
  SceneObject* root = engine.CreateObject("root");
  SceneObject* hidden = engine.CreateObject("hidden", root, false);
  SceneObject* deep = engine.CreateObject("deep", hidden);
  deep->AddComponent<Linker>();
  SceneObject* tagged = engine.CreateObject("ground");
  tagged->tag = "Ground";
  EXPECT_EQ(engine.Find("deep"), nullptr) << "inactive objects are not found";
  EXPECT_EQ(engine.FindWithTag("Ground"), tagged);
  EXPECT_EQ(root->GetComponentInChildren<Linker>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Linker>(true), nullptr);
  EXPECT_EQ(engine.FindObjectOfType<Linker>(), nullptr);
  EXPECT_NE(engine.FindObjectOfType<Linker>(true), nullptr);
  EXPECT_EQ(root->FindChild("hidden/deep"), deep);
  EXPECT_EQ(deep->GetComponentInParent<Linker>(), deep->GetComponent<Linker>());
  hidden->SetActive(true);
  EXPECT_EQ(engine.Find("deep"), deep);
}

// Posting only queues the work; the callbacks run on the thread that runs the frame. That is why a
// plain int is enough for the count, and why it is still 0 after the join.
TEST_F(EngineFixture, WorkPostedFromAnotherThreadRunsAtTheNextFrame) {
  int ran = 0;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) engine.Dispatcher().Post([&] { ++ran; });
  });
  worker.join();
  EXPECT_EQ(ran, 0);
  RunFrames(1);
  EXPECT_EQ(ran, 100);
}

TEST_F(EngineFixture, WorldPoseFollowsTheParent) {
  SceneObject* parent = engine.CreateObject("parent");
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale(glm::vec3(2.0f));
  SceneObject* child = engine.CreateObject("child", parent);
  child->SetLocalPosition({0, 0, 1});
  // The child's offset (0, 0, 1) is scaled by 2, turned to (2, 0, 0) and added to the parent's
  // (10, 0, 0), which gives x = 12.
  const glm::vec3 world = child->Position();
  EXPECT_NEAR(world.x, 12.0f, 1e-4f) << "a heading of 90 turns +Z towards +X";
  EXPECT_NEAR(world.z, 0.0f, 1e-4f);
  child->SetParent(nullptr);
  EXPECT_NEAR(child->Position().x, 12.0f, 1e-4f) << "re-parenting keeps the world pose";
  EXPECT_NEAR(child->EulerAngles().y, 90.0f, 1e-3f);
  // Keeping the world pose means the local one is worked out anew: (12 - 10) / 2 brings back the
  // offset of 1 along Z.
  child->SetParent(parent);
  EXPECT_NEAR(child->LocalPosition().z, 1.0f, 1e-4f);
  // Accepting this would make a loop of parents, so the call leaves the parent where it was.
  parent->SetParent(child);
  EXPECT_EQ(parent->Parent(), nullptr) << "an object cannot hang under its own child";

  SceneObject* turned = engine.CreateObject("turned");
  // A heading above 180 must come back as 200, not as the equal turn of -160.
  const glm::vec3 angles{30, 200, 10};
  turned->SetEulerAngles(angles);
  const glm::vec3 back = turned->EulerAngles();
  EXPECT_NEAR(back.x, 30, 1e-3f);
  EXPECT_NEAR(back.y, 200, 1e-3f);
  EXPECT_NEAR(back.z, 10, 1e-3f);
  turned->LookAt(turned->Position() + glm::vec3(-1, 0, 0));
  EXPECT_NEAR(turned->Forward().x, -1, 1e-4f);
}

}  // namespace
