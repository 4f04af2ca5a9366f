// Clip poses: which parts and properties a clip sets, and how its wrap mode maps time into it.
#include "platform/anim/AnimationClip.h"

#include "RampClip.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kNear = 1e-4f;

// Apply takes its time in ticks, so the tests give seconds and convert them here.
double Ticks(double seconds) { return static_cast<double>(SecondsToTicks(seconds)); }

class AnimationClipTest : public EngineFixture {
protected:
  // Members are initialised in the order they are declared, so a parent has to stand above its
  // children.
  SceneObject* animal = engine.CreateObject("animal");
  SceneObject* body = engine.CreateObject("Body", animal);
  SceneObject* head = engine.CreateObject("Head", body);
  SceneObject* leg = engine.CreateObject("Leg", animal);
};

TEST_F(AnimationClipTest, PosesOnlyTheNamedPartsAndProperties) {
  body->SetLocalPosition({2, 0, 3});
  head->SetLocalEulerAngles({0, 90, 0});
  leg->SetLocalPosition({1, 1, 1});
  AnimationClip clip("nod", 1.0, WrapMode::Once);
  clip.SetCurve("", AnimatedProperty::ScaleY, Curve({{0.0f, 1.0f}, {1.0f, 3.0f}}, Curve::Interpolation::Linear))
      .SetCurve("Body", AnimatedProperty::PositionY, Curve({{0.0f, 0.0f}, {1.0f, 4.0f}}, Curve::Interpolation::Linear))
      .SetCurve("Body/Head", AnimatedProperty::EulerX,
                Curve({{0.0f, 0.0f}, {1.0f, 60.0f}}, Curve::Interpolation::Linear))
      .SetCurve("Tail", AnimatedProperty::PositionX, Curve({{0.0f, 9.0f}}));

  // Halfway through the clip: scale y from 1 to 3 gives 2, position y from 0 to 4 gives 2 and
  // pitch from 0 to 60 gives 30. The animal has no "Tail", so that curve must be passed over
  // without harm.
  clip.Apply(*animal, Ticks(0.5));

  EXPECT_NEAR(animal->LocalScale().y, 2.0f, kNear) << "the object itself is the part with the empty path";
  EXPECT_NEAR(animal->LocalScale().x, 1.0f, kNear);
  const glm::vec3 bodyAt = body->LocalPosition();
  EXPECT_NEAR(bodyAt.y, 2.0f, kNear);
  EXPECT_NEAR(bodyAt.x, 2.0f, kNear) << "expected the unanimated x kept, got " << bodyAt.x;
  EXPECT_NEAR(bodyAt.z, 3.0f, kNear);
  const glm::vec3 headAngles = head->LocalEulerAngles();
  EXPECT_NEAR(headAngles.x, 30.0f, 1e-2f);
  EXPECT_NEAR(headAngles.y, 90.0f, 1e-2f) << "expected the head's heading kept, got " << headAngles.y;
  EXPECT_EQ(leg->LocalPosition(), glm::vec3(1, 1, 1)) << "a part the clip does not name moved";
}

TEST_F(AnimationClipTest, FindsEachPartAsTheObjectsPathLookupDoes) {
  // Parts named after a part above them are found from it; whatever the order they were named in,
  // the clip poses exactly what a lookup of the whole path finds.
  SceneObject* ear = engine.CreateObject("Ear", head);
  SceneObject* twinHead = engine.CreateObject("Head", body);  // a second "Head": the first one counts
  SceneObject* tip = engine.CreateObject("Tip", ear);
  // The deepest path comes first, before any of the parts above it. The rest try a missing part in
  // the middle, empty names from a trailing or doubled slash, and names that only share their
  // beginning with a real part, such as "Bod" and "Body/Headless".
  const char* const paths[] = {
      "Body/Head/Ear/Tip", "Body", "Body/Head",    "Body/Head/Ear", "Body/Tail/Tip", "Body/", "Leg",
      "Body/Head//Ear",    "Bod",  "Body/Headless"};
  AnimationClip clip("find", 1.0, WrapMode::Once);
  // Path i writes i + 2, so the x scale of a part tells which path reached it, and 1 is left to
  // mean that none did.
  for (std::size_t i = 0; i < std::size(paths); ++i)
    clip.SetCurve(paths[i], AnimatedProperty::ScaleX, Curve({{0.0f, static_cast<float>(i + 2)}}));

  clip.Apply(*animal, 0.0);

  // The second "Head" is checked as well: the lookup stops at the first, so its scale should stay
  // 1.
  for (SceneObject* part : {body, head, ear, tip, leg, twinHead}) {
    float expected = 1.0f;
    // There is no break on purpose: if the lookup leads two paths to one part, the later one gives
    // the expected value, as the later curve is the last to write.
    for (std::size_t i = 0; i < std::size(paths); ++i)
      if (animal->FindChild(paths[i]) == part) expected = static_cast<float>(i + 2);
    EXPECT_EQ(part->LocalScale().x, expected)
        << "'" << part->name << "': expected " << expected << ", got " << part->LocalScale().x;
  }
}

struct WrapCase {
  WrapMode wrap;
  double elapsed;
  float expected;
};

TEST_F(AnimationClipTest, WrapModeMapsTimeIntoTheClip) {
  // The clip lasts 0.5 s and writes its own time. Once holds at 0.5; Loop takes the remainder, so
  // 0.7 becomes 0.2 and 1.0 becomes 0. PingPong has a cycle of 1.0 s and comes back in its second
  // half, so 0.7 becomes 1.0 - 0.7 = 0.3.
  const WrapCase cases[] = {
      {WrapMode::Once, 0.2, 0.2f},     {WrapMode::Once, 0.7, 0.5f},     {WrapMode::Once, 9.0, 0.5f},
      {WrapMode::Loop, 0.2, 0.2f},     {WrapMode::Loop, 0.7, 0.2f},     {WrapMode::Loop, 1.0, 0.0f},
      {WrapMode::Loop, 1.45, 0.45f},   {WrapMode::PingPong, 0.2, 0.2f}, {WrapMode::PingPong, 0.5, 0.5f},
      {WrapMode::PingPong, 0.7, 0.3f}, {WrapMode::PingPong, 1.0, 0.0f}, {WrapMode::PingPong, 1.2, 0.2f},
  };
  for (const WrapCase& c : cases) {
    const AnimationClip clip = RampClip("ramp", 0.5, c.wrap, "Body", AnimatedProperty::PositionX);
    clip.Apply(*animal, Ticks(c.elapsed));
    EXPECT_NEAR(body->LocalPosition().x, c.expected, kNear)
        << "wrap " << static_cast<int>(c.wrap) << " at " << c.elapsed << " s: expected " << c.expected << ", got "
        << body->LocalPosition().x;
  }
}

TEST_F(AnimationClipTest, CycleIsThereAndBackForPingPong) {
  EXPECT_EQ(AnimationClip("a", 0.5, WrapMode::Loop).CycleTicks(), SecondsToTicks(0.5));
  EXPECT_EQ(AnimationClip("b", 0.5, WrapMode::PingPong).CycleTicks(), SecondsToTicks(1.0));
  // Even a clip of no length keeps a cycle above zero, so there is always something to wrap time
  // into.
  EXPECT_EQ(AnimationClip("c", 0.0, WrapMode::Loop).CycleTicks(), 1) << "a clip lasts at least one tick";
}

}  // namespace
