/*
 * Mirrors the ad that AdNetworks reports on screen. Each late frame compares that ad with the
 * remembered one: a new ad goes through Open, which fills in the pictures and texts once, and
 * Animate then places everything for the current moment. Animate works from the elapsed time alone
 * and adds nothing up from frame to frame, so the motion does not depend on the frame rate. The
 * page only shows the ad's state and does not end the ad itself.
 */
#include "ads/FullScreenAdPage.h"

#include "platform/ads/AdNetworks.h"
#include "platform/object/SceneObject.h"
#include "platform/time/GameTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {
// The hero runs across the screen and back into it from the left, hopping as it goes.
constexpr float kRunSpeed = 300.0f;
constexpr float kRunSpan = 1700.0f;
constexpr float kHopHeight = 90.0f;
// One hop lasts 1 / 1.4, about 0.71 seconds.
constexpr float kHopsPerSecond = 1.4f;
// Where the hero stands, from the screen's middle: clear above the game's card.
constexpr float kGroundY = -10.0f;
constexpr float kPi = 3.14159265f;

// Rounds up, so 4.2 seconds left reads "5" and "0" appears only once the time is up; the max keeps
// a passed time from going negative.
std::string WholeSeconds(double seconds) { return std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0)))); }
}  // namespace

std::string FullScreenAdPage::ViewerLine(const ShownAd& ad) {
  const bool video = ad.kind == AdKind::rewardedVideo;
  switch (ad.viewer) {
    case ViewerAction::watch:
      return video ? "Viewer: watches to the end and earns the reward" : "Viewer: watches it to the end";
    case ViewerAction::skip: return video ? "Viewer: skips the video (no reward)" : "Viewer: skips it";
    case ViewerAction::close: return "Viewer: closes it at once";
    case ViewerAction::click: return "Viewer: taps Install and visits the store";
  }
  return {};
}

void FullScreenAdPage::OnLateFrame() {
  const std::optional<ShownAd> ad = AdNetworks::Of(GetEngine()).OnScreen();
  SceneObject* shown = page.Get();
  if (!ad) {
    // Forgetting the ad makes the next one go through Open.
    showing_.reset();
    if (shown && shown->ActiveSelf()) shown->SetActive(false);
    return;
  }
  // Start time and network together identify an ad: a second ad of the same network differs by its
  // time.
  if (!showing_ || showing_->time != ad->time || showing_->network != ad->network) Open(*ad);
  // Shown only after Open has run, so the page does not appear with the previous ad's contents.
  if (shown && !shown->ActiveSelf()) shown->SetActive(true);
  Animate(*ad, std::max(0.0, Time().UnscaledNow() - ad->time));
}

void FullScreenAdPage::Open(const ShownAd& ad) {
  showing_ = ad;
  if (!games.empty()) {
    // Games take turns, one per opened ad: with three games the order is 0, 1, 2, 0.
    const Advertised& game = games[static_cast<std::size_t>(opened_++) % games.size()];
    if (Image* image = background.Get()) image->sprite = game.background;
    if (Image* image = hero.Get()) image->sprite = game.hero;
    if (Text* text = gameText.Get()) text->text = game.name;
    if (Text* text = taglineText.Get()) text->text = game.tagline;
  }
  const bool video = ad.kind == AdKind::rewardedVideo;
  if (Text* text = networkText.Get())
    text->text = std::string("Ad  \u00b7  ") + ad.network + (video ? "  \u00b7  Video" : "");
  if (Text* text = viewerText.Get()) text->text = ViewerLine(ad);
  if (SceneObject* bar = progressBar.Get()) bar->SetActive(video);
}

void FullScreenAdPage::Animate(const ShownAd& ad, double elapsed) {
  const auto t = static_cast<float>(elapsed);
  if (RectTransform* rect = heroRect.Get()) {
    // x runs from -850 to 850 and wraps. The 400 starts the hero at -450 instead of the left end,
    // so the first wrap comes after 1300 / 300, about 4.3 seconds, and later ones every 5.7.
    const float x = std::fmod(t * kRunSpeed + 400.0f, kRunSpan) - kRunSpan / 2.0f;
    // The absolute value turns the sine's lower half waves into hops too, so the hero never sinks
    // below the ground line.
    const float hop = std::abs(std::sin(t * kHopsPerSecond * kPi)) * kHopHeight;
    rect->SetAnchoredPosition({x, kGroundY + hop});
  }
  // The scene drifts slowly behind the hero, as a camera following it would; grown evenly to cover the
  // whole screen and its drift on every screen shape, so no edge shows on a wide phone or a tablet.
  if (RectTransform* rect = backgroundRect.Get()) {
    constexpr float kDrift = 30.0f;
    rect->SetAnchoredPosition({-std::sin(t * 0.4f) * kDrift, 0.0f});
    const SceneObject* parent = rect->Object().Parent();
    if (const auto screen = parent ? RectTransform::ScreenRectOf(*parent) : std::nullopt) {
      // The drift reaches 30 to either side, so the picture must be 60 wider than the screen.
      const glm::vec2 cover = screen->Size() + glm::vec2(2.0f * kDrift, 0.0f);
      const glm::vec2 own = rect->sizeDelta;
      // The larger ratio wins and serves both axes, which keeps the proportions. A 1000 by 500
      // picture on a 1200 by 540 screen must cover 1260 by 540, so it grows by 1.26.
      const float scale = std::max({1.0f, cover.x / own.x, cover.y / own.y});
      rect->Object().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    }
  }

  const bool closable = elapsed >= ad.closableAfter;
  // The badge and the close button are opposites: a badge whose state equals closable is the wrong
  // way round. Testing first means SetActive is called only on a change.
  if (SceneObject* badge = countdownBadge.Get(); badge && badge->ActiveSelf() == closable) badge->SetActive(!closable);
  if (SceneObject* close = closeButton.Get(); close && close->ActiveSelf() != closable) close->SetActive(closable);
  if (Text* text = countdownText.Get()) text->text = WholeSeconds(ad.closableAfter - elapsed);

  // The floor keeps the division below defined for an ad of zero length.
  const double length = std::max(ad.length, 0.001);
  const float share = static_cast<float>(std::clamp(elapsed / length, 0.0, 1.0));
  // The bar fills by moving its right anchor, a fraction of the parent's width.
  if (RectTransform* fill = progressFill.Get()) fill->anchorMax.x = share;
  if (Text* text = progressText.Get())
    text->text = share < 1.0f ? "Reward in " + WholeSeconds(length - elapsed) + " s" : "Reward earned!";
}
