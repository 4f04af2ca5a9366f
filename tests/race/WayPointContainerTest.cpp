// The race's own waypoint list: the children of its object, in hierarchy order.
#include "race/WayPointContainer.h"

#include "support/EngineFixture.h"

#include "platform/object/SceneObject.h"

namespace {

class WayPointContainerTest : public EngineFixture {};

TEST_F(WayPointContainerTest, CollectsTheDirectChildrenInHierarchyOrderAtTheFirstFrame) {
  SceneObject* path = engine.CreateObject("Path");
  auto* container = path->AddComponent<WayPointContainer>();
  // Named against their order, so an order by name would show.
  SceneObject* first = engine.CreateObject("C", path);
  SceneObject* hidden = engine.CreateObject("B", path, false);
  SceneObject* last = engine.CreateObject("A", path);
  engine.CreateObject("Grandchild", first);
  EXPECT_TRUE(container->waypoints.empty()) << "expected nothing collected before the first frame";

  RunFrames(1);
  const std::vector<SceneObject*> expected{first, hidden, last};
  ASSERT_EQ(container->waypoints.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(container->waypoints[i].Get(), expected[i]) << "expected " << expected[i]->name << " at " << i;
}

}  // namespace
