// Switching the colliders of the direct children off and on.
#include "race/GetAllColliders.h"

#include "support/EngineFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"

namespace {

// Builds a small tree under "Props": "Crate" with a box collider, "Fence" with a box and a mesh
// collider, "Flag" with none, and "Pole" one level deeper, under "Fence". That gives the tests a
// child with two colliders, a child without any and a grandchild that must stay untouched.
class GetAllCollidersTest : public EngineFixture {
protected:
  void SetUp() override {
    // Created inactive so that the whole tree stands before the last line of SetUp activates it;
    // the switcher looks for children when it is created, and would miss any added later.
    parent = engine.CreateObject("Props", nullptr, false);
    box = engine.CreateObject("Crate", parent)->AddComponent<BoxCollider>();
    SceneObject* both = engine.CreateObject("Fence", parent);
    fenceBox = both->AddComponent<BoxCollider>();
    fenceMesh = both->AddComponent<MeshCollider>();
    engine.CreateObject("Flag", parent);
    grandchild = engine.CreateObject("Pole", both)->AddComponent<MeshCollider>();
    switcher = parent->AddComponent<GetAllColliders>();
    parent->SetActive(true);
  }

  SceneObject* parent = nullptr;
  BoxCollider* box = nullptr;
  BoxCollider* fenceBox = nullptr;
  MeshCollider* fenceMesh = nullptr;
  MeshCollider* grandchild = nullptr;
  GetAllColliders* switcher = nullptr;
};

TEST_F(GetAllCollidersTest, CreationSwitchesOffTheBoxAndMeshCollidersOfDirectChildrenOnly) {
  EXPECT_EQ(GetAllColliders::instance.Get(), switcher);
  EXPECT_FALSE(box->Enabled());
  EXPECT_FALSE(fenceBox->Enabled());
  EXPECT_FALSE(fenceMesh->Enabled());
  EXPECT_TRUE(grandchild->Enabled()) << "expected a grandchild's collider left alone";
  // The list holds children, not colliders: Crate, Fence and Flag make 3, although Fence carries
  // two colliders.
  ASSERT_EQ(switcher->allColliders.size(), 3u) << "expected every direct child listed, with or without colliders";
  EXPECT_EQ(switcher->allColliders[2]->name, "Flag");
}

TEST_F(GetAllCollidersTest, EnableAllCollidersSwitchesThemOnAndListsTheChildrenAgain) {
  switcher->EnableAllColliders();
  EXPECT_TRUE(box->Enabled());
  EXPECT_TRUE(fenceBox->Enabled());
  EXPECT_TRUE(fenceMesh->Enabled());
  // The list isn't cleared first, so 3 entries from creation plus 3 from this call make 6.
  EXPECT_EQ(switcher->allColliders.size(), 6u) << "expected the children appended a second time";
}

}  // namespace
