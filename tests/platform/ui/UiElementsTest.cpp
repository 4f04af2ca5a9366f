// Values the elements keep in range, and opacity through groups.
#include "platform/ui/UiFixture.h"

#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <limits>

namespace {

using UiElementsTest = UiFixture;

// Comparisons with NaN are false, so a value can slip through a range check written the wrong way
// round. The tables below feed it to the setters and expect 0 back.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST_F(UiElementsTest, FillAmountAndOpacitiesStayWithinZeroAndOne) {
  struct Case {
    float set, expected;
  } cases[] = {{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.7f, 1.0f}, {kNaN, 0.0f}};
  SceneObject* object = MakeBox("Ring", MakeCanvas("Canvas"));
  Image* image = object->GetComponent<Image>();
  OpacityGroup* group = object->AddComponent<OpacityGroup>();
  for (const Case& c : cases) {
    image->SetFillAmount(c.set);
    EXPECT_EQ(image->FillAmount(), c.expected) << "fill amount set to " << c.set;
    image->SetOpacity(c.set);
    EXPECT_EQ(image->Opacity(), c.expected) << "image opacity set to " << c.set;
    group->SetOpacity(c.set);
    EXPECT_EQ(group->Opacity(), c.expected) << "group opacity set to " << c.set;
  }

  // A bar filled a frame's share at a time lands on exactly 1, so "full" can be tested with ==.
  image->SetFillAmount(0.0f);
  // Each step adds 1/300, so the bar is full after about 300 of the 400 steps and the rest push
  // against the limit. Without the clamp the sum would end near 1.33.
  for (int frame = 0; frame < 400; ++frame) image->SetFillAmount(image->FillAmount() + 0.2f / 60.0f);
  EXPECT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(UiElementsTest, ASliderKeepsItsValueInRangeAndStretchesItsFill) {
  SceneObject* bar = engine.CreateObject("Bar", MakeCanvas("Canvas"));
  Slider* slider = bar->AddComponent<Slider>();
  SceneObject* fill = engine.CreateObject("Fill", bar);
  slider->SetFillRect(fill->AddComponent<RectTransform>());
  slider->SetMaxValue(11.0f);

  struct Case {
    float set, expected;
  } cases[] = {{5.5f, 5.5f}, {12.0f, 11.0f}, {-1.0f, 0.0f}, {kNaN, 0.0f}};
  for (const Case& c : cases) {
    slider->SetValue(c.set);
    EXPECT_EQ(slider->Value(), c.expected) << "value set to " << c.set;
    // The fill is stretched by its right anchor, which follows the clamped value: 5.5 of 11 gives
    // 0.5, and 12 is cut to 11 and gives 1.
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->anchorMax.x, c.expected / 11.0f) << "fill at " << c.set;
  }

  slider->SetValue(8.0f);
  slider->SetMaxValue(5.0f);
  EXPECT_EQ(slider->Value(), 5.0f) << "a lower maximum pulls the value down";
  slider->SetWholeNumbers(true);
  // 3.6 rounds to 4, which still lies under the maximum of 5 set above.
  slider->SetValue(3.6f);
  EXPECT_EQ(slider->Value(), 4.0f);
  // The range is now 0 to 0, where value / range would be 0 / 0; the slider has to answer 0 and
  // not NaN.
  slider->SetMaxValue(0.0f);
  EXPECT_EQ(slider->Value(), 0.0f);
  EXPECT_EQ(slider->NormalizedValue(), 0.0f) << "an empty range shows an empty bar";
}

TEST_F(UiElementsTest, OpacityMultipliesDownThroughNestedGroups) {
  SceneObject* canvas = MakeCanvas("Canvas");
  SceneObject* page = engine.CreateObject("Page", canvas);
  SceneObject* panel = engine.CreateObject("Panel", page);
  Text* label = engine.CreateObject("Label", panel)->AddComponent<Text>();
  label->SetOpacity(0.8f);
  page->AddComponent<OpacityGroup>()->SetOpacity(0.5f);
  OpacityGroup* inner = panel->AddComponent<OpacityGroup>();
  inner->SetOpacity(0.5f);
  // 0.8 of its own times 0.5 from Panel times 0.5 from Page. The groups were added after the
  // label, so the product cannot depend on the order of creation.
  EXPECT_FLOAT_EQ(label->EffectiveOpacity(), 0.2f);

  // Only Page's group is left: 0.8 * 0.5 = 0.4.
  inner->SetEnabled(false);
  EXPECT_FLOAT_EQ(label->EffectiveOpacity(), 0.4f) << "a switched-off group counts for nothing";
  inner->SetEnabled(true);
  // Two groups on one object both count.
  panel->AddComponent<OpacityGroup>()->SetOpacity(0.5f);
  // Page's group and both on Panel count: 0.8 * 0.5 * 0.5 * 0.5 = 0.1.
  EXPECT_FLOAT_EQ(label->EffectiveOpacity(), 0.1f);
}

}  // namespace
