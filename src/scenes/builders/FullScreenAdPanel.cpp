/*
 * Builds the simulated full-screen advertisement on its own persistent canvas and hands its parts
 * to a FullScreenAdPage component. The component sits on the root while the visible page is a
 * hidden child, so the page can be switched on and off without touching the component. Pictures
 * for the advertised games are painted once here and stored in the component with each name and
 * tagline. The texts that vary are created empty for the component to write. Children made later
 * lie over earlier ones, so the backdrop scene and hero come first and the controls after them.
 */
#include "scenes/builders/FullScreenAdPanel.h"

#include "ads/FullScreenAdPage.h"
#include "platform/object/DontDestroyOnLoad.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/art/AdvertisedGames.h"
#include "scenes/builders/UiParts.h"

namespace {
// The scene is painted smaller than the screen and drawn larger: it is soft sky and hills.
constexpr int kBackgroundWidth = 480;
constexpr int kBackgroundHeight = 270;
// The hero is painted at 160 pixels and shown at 300 units, so it is enlarged almost twice;
// raising this sharpens it at the cost of painting time and memory for each game.
constexpr int kHeroPixels = 160;
constexpr float kHeroSide = 300.0f;
}  // namespace

SceneObject& FullScreenAdPanel::Build(Engine& engine) {
  SceneObject& root = *engine.CreateObject("FullScreenAd");
  root.AddComponent<Canvas>()->sortOrder = kSortOrder;
  root.AddComponent<DontDestroyOnLoad>();
  auto* view = root.AddComponent<FullScreenAdPage>();
  // Each entry keeps its texts and pictures together, so choosing one index selects a matching
  // set. Painting happens at build time, not when an advertisement opens.
  for (const PosterGame& game : AdvertisedGames::NetworkAdvertisers())
    view->games.push_back({game.name, game.tagline, PosterArt::Background(game, kBackgroundWidth, kBackgroundHeight),
                           PosterArt::Hero(game, kHeroPixels)});

  SceneObject& page = UiParts::Fill(engine, root, "FullScreenAdPage", false);
  view->page = &page;
  // Opaque and taking every press: nothing of the game shows or answers while the ad is up.
  UiParts::Paint(page, {0.0f, 0.0f, 0.0f, 1.0f}, true);
  // A little wider than the screen, so its drift never shows an edge.
  SceneObject& background = UiParts::Rect(engine, page, "AdBackground", {.size = {1400.0f, 800.0f}});
  view->background = &UiParts::Paint(background, UiStyle::kWhite, false);
  // The rectangles are stored beside the images so that the component can move the background and
  // hero without looking them up.
  view->backgroundRect = background.GetComponent<RectTransform>();
  SceneObject& hero = UiParts::Rect(engine, page, "AdHero", {.size = {kHeroSide, kHeroSide}});
  view->hero = &UiParts::Paint(hero, UiStyle::kWhite, false);
  view->heroRect = hero.GetComponent<RectTransform>();

  SceneObject& tag = UiParts::Rect(engine, page, "AdNetworkTag",
                                   {.anchor = UiParts::kTopLeft, .size = {380.0f, 56.0f}, .offset = {214.0f, -48.0f}});
  UiParts::Panel(tag, PanelTone::Glass, false);
  view->networkText = &UiParts::Write(UiParts::Fill(engine, tag, "AdNetworkText"), "", TextRole::Caption);

  SceneObject& progress = UiParts::Rect(engine, page, "AdProgress",
                                        {.anchor = UiParts::kTop, .size = {420.0f, 56.0f}, .offset = {0.0f, -48.0f}});
  UiParts::Panel(progress, PanelTone::Glass, false);
  view->progressBar = &progress;
  SceneObject& fill = UiParts::Fill(engine, progress, "AdProgressFill");
  // The bar's length is set through its right anchor, a share of the parent's width: 0 draws
  // nothing, 0.5 would cover 210 of the 420 units and 1 the whole bar.
  auto* fillRect = fill.AddComponent<RectTransform>();
  fillRect->anchorMax = {0.0f, 1.0f};
  Image& fillFace = UiParts::Paint(fill, UiStyle::ButtonColour(ButtonTone::Go), false);
  fillFace.cornerRadius = 20.0f;
  view->progressFill = fillRect;
  // Created after the fill, so the text stays readable on top of it as the bar grows.
  view->progressText = &UiParts::Write(UiParts::Fill(engine, progress, "AdProgressText"), "", TextRole::Caption);
  UiStyle::OverScene(*view->progressText);

  SceneObject& countdown = UiParts::Rect(
      engine, page, "AdCountdown", {.anchor = UiParts::kTopRight, .size = {76.0f, 76.0f}, .offset = {-60.0f, -58.0f}});
  Image& badge = UiParts::Panel(countdown, PanelTone::Glass, false);
  // Half of the 76-unit side, which makes the badge round.
  badge.cornerRadius = 38.0f;
  view->countdownBadge = &countdown;
  view->countdownText = &UiParts::Write(UiParts::Fill(engine, countdown, "AdCountdownText"), "", TextRole::Heading);
  // The viewer is simulated: the button shows when the network lets the ad be closed.
  view->closeButton = &UiParts::MakeButton(engine, page,
                                           {.name = "AdCloseButton",
                                            .icon = UiIcon::Close,
                                            .anchor = UiParts::kTopRight,
                                            .size = {76.0f, 76.0f},
                                            .offset = {-60.0f, -58.0f},
                                            .tone = ButtonTone::Hud})
                           .Object();
  // Starts hidden, so a newly opened page cannot be closed through it until it is switched on.
  view->closeButton->SetActive(false);

  SceneObject& card = UiParts::Rect(engine, page, "AdCard",
                                    {.anchor = UiParts::kBottom, .size = {860.0f, 150.0f}, .offset = {0.0f, 130.0f}});
  UiParts::Panel(card, PanelTone::Popup, false);
  // Offsets here run from the card's left edge to the box's centre: 520 wide at 290, the text
  // covers 30 to 550. The install button covers 590 to 830 of the card's 860 units, so a longer
  // name box would soon reach it.
  view->gameText = &UiParts::Label(engine, card,
                                   {.name = "AdGameName",
                                    .role = TextRole::Heading,
                                    .anchor = UiParts::kLeft,
                                    .size = {520.0f, 60.0f},
                                    .offset = {290.0f, 30.0f},
                                    .colour = UiStyle::kGold});
  // Name and tagline share the same left edge, and left alignment makes both lines begin there
  // whatever their length.
  view->gameText->alignment = TextAnchor::MiddleLeft;
  view->taglineText = &UiParts::Label(engine, card,
                                      {.name = "AdGameTagline",
                                       .role = TextRole::Caption,
                                       .anchor = UiParts::kLeft,
                                       .size = {520.0f, 44.0f},
                                       .offset = {290.0f, -32.0f}});
  view->taglineText->alignment = TextAnchor::MiddleLeft;
  UiParts::MakeButton(engine, card,
                      {.name = "AdInstallButton",
                       .label = "Install",
                       .icon = UiIcon::Play,
                       .anchor = UiParts::kRight,
                       .size = {240.0f, 84.0f},
                       .offset = {-150.0f, 0.0f},
                       .tone = ButtonTone::Go});
  // Sits under the card with the same width: it reaches from 8 to 48 units above the screen's
  // bottom edge, and the card starts at 55.
  SceneObject& viewer = UiParts::Rect(engine, page, "AdViewer",
                                      {.anchor = UiParts::kBottom, .size = {860.0f, 40.0f}, .offset = {0.0f, 28.0f}});
  UiParts::Panel(viewer, PanelTone::Glass, false);
  view->viewerText = &UiParts::Write(UiParts::Fill(engine, viewer, "AdViewerText"), "", TextRole::Small);
  return root;
}
