#pragma once
// What the player sees while a network's full-screen ad covers the game: a page in front of
// everything with the network's name, a moving picture of the advertised game, a countdown to when
// the network lets the viewer close (an interstitial) or skip (a video) the ad and then its close
// button, the video's progress, and what the viewer does with the ad. It follows the ad networks'
// overlay each frame, on unscaled time, as the ad does; it takes every press while it shows.
#include "platform/ads/ShownAd.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Image;
class RectTransform;
class SceneObject;
class Text;

class FullScreenAdPage : public Component {
public:
  // One game the networks advertise: its name, its line and its pictures.
  struct Advertised {
    std::string name;
    std::string tagline;
    std::shared_ptr<const Sprite> background;
    std::shared_ptr<const Sprite> hero;
  };
  std::vector<Advertised> games;

  Ref<SceneObject> page;
  Ref<Image> background;
  Ref<RectTransform> backgroundRect;
  Ref<Image> hero;
  Ref<RectTransform> heroRect;
  Ref<Text> networkText;
  Ref<Text> gameText;
  Ref<Text> taglineText;
  Ref<Text> countdownText;
  Ref<SceneObject> countdownBadge;
  Ref<SceneObject> closeButton;
  Ref<Text> viewerText;
  Ref<SceneObject> progressBar;
  Ref<RectTransform> progressFill;
  Ref<Text> progressText;

  void OnLateFrame() override;

  // The viewer's part, as the page says it.
  static std::string ViewerLine(const ShownAd& ad);

private:
  void Open(const ShownAd& ad);
  void Animate(const ShownAd& ad, double elapsed);

  std::optional<ShownAd> showing_;
  int opened_ = 0;
};
