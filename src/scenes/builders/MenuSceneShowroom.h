#pragma once
// One family's showroom page over the showroom stage, hidden until the page handler opens it, and the
// family's animals standing on the stage, hidden until the page shows one:
//
//   <Family>Showroom        the family's showroom component
//   ├─ ShowroomTitle, ShowroomBackButton (the main menu), ShowroomCoinsText
//   ├─ PreviousAnimalButton, NextAnimalButton
//   ├─ PricePanel           PriceCaption, PriceText
//   └─ BuyButton, SelectButton   one of them shows, at the same place
//
//   AnimalSpot/<Family>Animals/NAME ...   the animals on a turntable, idle whenever shown, each
//                                         scaled to fill the stage view from where the camera
//                                         stands for it
#include "scenes/content/AnimalCatalog.h"

#include <glm/glm.hpp>

#include <string>

class AnimalShowroom;
class Engine;
class PageHandler;
class SceneObject;

class MenuSceneShowroom {
public:
  // `page` carries `showroom`; prices and close-ups come from the family's data.
  static void Build(Engine& engine, SceneObject& page, AnimalShowroom& showroom, const std::string& title,
                    const AnimalCatalog::Family& family, SceneObject& animalSpot, PageHandler& pages);
  // The model of the race's animal without its race parts (body, collider, path follower, controller,
  // lights): it only stands and idles. Hidden.
  static SceneObject& BuildAnimal(Engine& engine, const AnimalEntry& animal, SceneObject& parent);

private:
  // Scales the animal's model so it fills the stage view from `cameraPosition`, standing at `spot`.
  static void Frame(SceneObject& model, const glm::vec3& cameraPosition, const glm::vec3& spot);
  static void BuildButtons(Engine& engine, SceneObject& page, AnimalShowroom& showroom);
};
