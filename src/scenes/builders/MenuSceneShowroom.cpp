/*
 * Fills one family's showroom page and puts the family's animals on the stage. Build first creates
 * the models under a turntable at the animal spot, scales each for the camera position it will be
 * seen from, and records it with its price in the showroom component. It then adds the page's
 * widgets and stores the texts and buttons in the same component, whose click methods the buttons
 * call. The models belong to the stage and the widgets to the page, so the showroom component is
 * what links the two.
 */
#include "scenes/builders/MenuSceneShowroom.h"

#include "menu/AnimalShowroom.h"
#include "menu/PageHandler.h"
#include "menu/ShowroomTurntable.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/builders/MenuSceneParts.h"
#include "scenes/builders/MenuSceneStage.h"
#include "scenes/builders/UiParts.h"
#include "scenes/models/AnimalFactory.h"
#include "scenes/models/ShowroomFraming.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace {
constexpr glm::vec2 kArrow{110.0f, 110.0f};
constexpr float kArrowX = 500.0f;
constexpr glm::vec2 kChoiceButton{280.0f, 84.0f};
// Buy and Select use the same size and offset, so both move together when this changes. At 80 up
// and 84 high they reach 122, below the price panel, which starts at 150.
constexpr glm::vec2 kChoiceOffset{0.0f, 80.0f};
}  // namespace

void MenuSceneShowroom::Build(Engine& engine, SceneObject& page, AnimalShowroom& showroom, const std::string& title,
                              const AnimalCatalog::Family& family, SceneObject& animalSpot, PageHandler& pages) {
  // Named after the page, so each family gets its own group, and its own turntable, under the one
  // animal spot.
  SceneObject& animals = *engine.CreateObject(page.name + "Animals", &animalSpot);
  animals.AddComponent<ShowroomTurntable>();
  int index = 0;
  for (const AnimalEntry& animal : family.animals) {
    SceneObject& model = BuildAnimal(engine, animal, animals);
    // Counts up once per animal, in catalogue order. With a zoomIndex of {2}, the first two
    // animals are framed from the camera's home and the third from the family's close-up position.
    const bool closeUp = std::find(family.zoomIndex.begin(), family.zoomIndex.end(), index++) != family.zoomIndex.end();
    Frame(model, closeUp ? AnimalShowroom::CloseUpPosition(showroom.Family()) : MenuSceneStage::kCameraHome,
          animalSpot.Position());
    // The two arrays run in parallel: entry i of one is the model and entry i of the other its
    // price. The zoomIndex numbers count in the same order, so an animal may not be skipped or
    // reordered in one of them alone.
    showroom.animalArray.emplace_back(&model);
    showroom.animalCostArray.push_back(animal.price);
  }
  showroom.zoomIndex = family.zoomIndex;

  MenuSceneParts::Title(engine, page, "ShowroomTitle", title);
  MenuSceneParts::BackButton(engine, page, "ShowroomBackButton", MenuSceneParts::Call(pages, &PageHandler::Open_Menu));
  showroom.totalCoinsText = &MenuSceneParts::CoinDisplay(engine, page, "ShowroomCoinsText");
  // The 60 high panel is centred 180 above the bottom edge and so covers 150 to 210.
  SceneObject& price = UiParts::Rect(engine, page, "PricePanel",
                                     {.anchor = UiParts::kBottom, .size = {280.0f, 60.0f}, .offset = {0.0f, 180.0f}});
  UiParts::Panel(price, PanelTone::Plate, false);
  UiParts::Icon(engine, price, "PriceIcon", UiIcon::Coin, 40.0f, {-108.0f, 0.0f});
  UiParts::Label(engine, price,
                 {.name = "PriceCaption",
                  .text = "Price",
                  .role = TextRole::Caption,
                  .anchor = UiParts::kLeft,
                  .size = {80.0f, 50.0f},
                  .offset = {100.0f, 0.0f}});
  showroom.priceText = &UiParts::Label(engine, price,
                                       {.name = "PriceText",
                                        .text = "0",
                                        .anchor = UiParts::kRight,
                                        .size = {120.0f, 50.0f},
                                        .offset = {-70.0f, 0.0f},
                                        .colour = UiStyle::kGold});
  BuildButtons(engine, page, showroom);
}

void MenuSceneShowroom::BuildButtons(Engine& engine, SceneObject& page, AnimalShowroom& showroom) {
  // The arrows mirror each other about the page's centre: 110 wide at -500 and 500, their inner
  // edges are 445 from the middle, which leaves the animal in view between them.
  showroom.previousBtn =
      &UiParts::MakeButton(engine, page,
                           {.name = "PreviousAnimalButton",
                            .icon = UiIcon::Previous,
                            .size = kArrow,
                            .offset = {-kArrowX, 0.0f},
                            .onClick = {MenuSceneParts::Call(showroom, &AnimalShowroom::PreviousClick)}});
  showroom.nextBtn = &UiParts::MakeButton(engine, page,
                                          {.name = "NextAnimalButton",
                                           .icon = UiIcon::Next,
                                           .size = kArrow,
                                           .offset = {kArrowX, 0.0f},
                                           .onClick = {MenuSceneParts::Call(showroom, &AnimalShowroom::NextClick)}});
  showroom.buyBtn = &UiParts::MakeButton(engine, page,
                                         {.name = "BuyButton",
                                          .label = "Buy",
                                          .icon = UiIcon::Coin,
                                          .anchor = UiParts::kBottom,
                                          .size = kChoiceButton,
                                          .offset = kChoiceOffset,
                                          .tone = ButtonTone::Spend,
                                          .onClick = {MenuSceneParts::Call(showroom, &AnimalShowroom::BuyClick)}});
  showroom.selectBtn =
      &UiParts::MakeButton(engine, page,
                           {.name = "SelectButton",
                            .label = "Select",
                            .icon = UiIcon::Play,
                            .anchor = UiParts::kBottom,
                            .size = kChoiceButton,
                            .offset = kChoiceOffset,
                            .tone = ButtonTone::Go,
                            .onClick = {MenuSceneParts::Call(showroom, &AnimalShowroom::SelectClick)}});
}

// One factor for all three axes keeps the animal's proportions. The model is measured before the
// factor is set, and the view must match the camera position used when the animal is shown,
// otherwise it fills too much or too little of the picture.
void MenuSceneShowroom::Frame(SceneObject& model, const glm::vec3& cameraPosition, const glm::vec3& spot) {
  const ShowroomFraming::View view{.position = cameraPosition, .pitch = MenuSceneStage::kCameraPitch};
  const float scale = ShowroomFraming::FillScale(ShowroomFraming::Measure(model), view, spot);
  model.SetLocalScale(glm::vec3(scale));
}

SceneObject& MenuSceneShowroom::BuildAnimal(Engine& engine, const AnimalEntry& animal, SceneObject& parent) {
  SceneObject& raceAnimal = AnimalFactory::Build(engine, animal);
  // The factory names the model child after the animal, and that name is the only way it is found
  // here.
  SceneObject* model = raceAnimal.FindChild(animal.name);
  if (!model) {
    spdlog::error("Showroom: the built '{}' has no model child, the whole animal stands on the stage", animal.name);
    raceAnimal.SetParent(&parent, false);
    return raceAnimal;
  }
  // Hidden before it joins the stage: an animal shows only when its page shows it. The race parts
  // go with the rest of the race animal before any of them has started.
  model->SetActive(false);
  // The model has to leave the race animal before that is destroyed, or it would go with it.
  model->SetParent(&parent, false);
  engine.Destroy(&raceAnimal);
  return *model;
}
