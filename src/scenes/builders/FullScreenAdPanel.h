#pragma once
// The page a network's full-screen ad is drawn on, in front of every other screen and kept across
// scene loads; hidden until an ad covers the game.
//
//   FullScreenAd        Canvas (over everything), FullScreenAdPage
//   └─ FullScreenAdPage  AdBackground (the advertised game's scene, drifting), AdHero (running),
//                        AdNetworkTag, AdProgress (a video's progress: AdProgressFill, AdProgressText),
//                        AdCountdown (AdCountdownText), AdCloseButton, AdCard (AdGameName,
//                        AdGameTagline, AdInstallButton), AdViewerText
class Engine;
class SceneObject;

class FullScreenAdPanel {
public:
  // In front of the mediator's popups and of every scene's canvas.
  static constexpr int kSortOrder = 1000;

  static SceneObject& Build(Engine& engine);
};
