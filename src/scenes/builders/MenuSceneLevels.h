#pragma once
// The level selection page (LevelSelection), opaque, hidden until the page handler opens it:
//
//   LevelSelectionPage
//   ├─ LevelsContent          the grid the arrows shift: LevelNButton for each level N, ten to a grid
//   │                         position (two rows of five); each button's children are its label and
//   │                         its lock overlay LevelNLock, which says "Locked" along the button's foot
//   ├─ LevelsCoverLeft/Right  the page's colour over whatever of the grid lies outside the window, so
//   │                         the buttons of the other grid position can be neither seen nor pressed
//   ├─ LevelsTitle, LevelsBackButton (the last showroom), LevelsCoinsText
//   ├─ LevelsPreviousButton, LevelsNextButton
//   ├─ LevelsIconBar          the more-games icons (MoreGamesIconBar.h)
//   └─ LevelLoading           the loading overlay (LoadingAnimation) over everything
#include <string>
#include <vector>

class Engine;
class LevelSelection;
class PageHandler;
class SceneObject;

class MenuSceneLevels {
public:
  // Levels a grid position shows; two positions.
  static constexpr int kLevelsPerPosition = 10;

  // `levelFaults`: one entry per level, the reason a level with damaged data stays locked (empty for the
  // others).
  static SceneObject& Build(Engine& engine, SceneObject& canvas, PageHandler& pages,
                            const std::vector<std::string>& levelFaults);

private:
  static SceneObject& BuildGrid(Engine& engine, SceneObject& page, LevelSelection& selection, int levelCount);
};
