/*
 * Assembles the boot scene: a persistent root with the mediator and its pop-ups, a separate
 * full-screen ad page, and the remote configuration reader. The root stays inactive while its
 * panels are built and their references stored in the AdScript component, and is activated once
 * these are in place. The order of the builds also decides which pop-up lies over which. Posters
 * painted here fill the picture frames until downloaded ones replace them. The reader comes last,
 * so the mediator is already active when the reader starts.
 */
#include "scenes/builders/AdscriptScene.h"

#include "ads/AdScript.h"
#include "ads/InHouseAds.h"
#include "ads/InternalAdHandler.h"
#include "ads/MenuAdHandler.h"
#include "ads/SuccessEvents.h"
#include "ads/ToastMessage.h"
#include "core/GameEnumsData.h"
#include "platform/ads/AdNetworks.h"
#include "platform/object/DontDestroyOnLoad.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promo/ZorvoXMLReader.h"
#include "scenes/art/AdvertisedGames.h"
#include "scenes/builders/AdscriptPopups.h"
#include "scenes/builders/FreeGiftPopup.h"
#include "scenes/builders/FullScreenAdPanel.h"
#include "scenes/builders/PosterFrame.h"
#include "scenes/builders/UiParts.h"
#include "services/Notify.h"
#include "services/ShareApp.h"

#include <functional>
#include <memory>

namespace {
// Over every page of the menu and race scenes.
constexpr int kPopupSortOrder = 100;

// A full-screen panel that dims the scene behind, hidden until the mediator opens it.
SceneObject& Panel(Engine& engine, SceneObject& root, const std::string& name) {
  // Created inactive; the fill takes presses, so the page behind cannot be tapped through it while
  // it is open.
  SceneObject& panel = UiParts::Fill(engine, root, name, false);
  UiParts::Paint(panel, UiStyle::kBackdrop, true);
  return panel;
}

// The picture takes presses, which OnTap depends on: a button whose graphic ignored them would
// never be clicked.
Image& Picture(Engine& engine, SceneObject& panel, const std::string& name, glm::vec2 size, glm::vec2 offset) {
  return UiParts::Paint(UiParts::Rect(engine, panel, name, {.size = size, .offset = offset}), UiStyle::kWhite, true);
}

// A picture that acts when tapped.
void OnTap(Image& picture, std::function<void()> action) {
  // The button goes on the picture's own object, so the tappable area is the picture itself. The
  // assignment replaces the whole click list, so the action is the one entry and no click sound is
  // added.
  auto* button = picture.Object().AddComponent<Button>();
  button->targetGraphic = &picture;
  button->onClick = {std::move(action)};
}

// The built-in posters are painted at half the size they are shown: soft skies and hills need no more.
constexpr int kPosterShrink = 2;

// A poster of `game` for a frame of `size` layout units.
std::shared_ptr<const Sprite> PosterFor(const PosterGame& game, glm::vec2 size) {
  // The size is cut to whole units before halving: a frame of 800 by 450 gives a poster of 400 by
  // 225 pixels.
  return AdvertisedGames::PosterOf(game, static_cast<int>(size.x) / kPosterShrink,
                                   static_cast<int>(size.y) / kPosterShrink);
}

// Builds the in-house advertisement around its handler, which receives the pictures, captions and
// store links as lists and is reached again through a Ref from the tap and the close button.
void BuildInternalAd(Engine& engine, SceneObject& popup, const AdScriptSettings& settings) {
  auto* handler = popup.AddComponent<InternalAdHandler>();
  handler->bg = &popup;
  constexpr glm::vec2 kFrame{800.0f, 450.0f};
  Image& picture = Picture(engine, popup, "internalAd", kFrame, {0.0f, -10.0f});
  handler->internalAd = &picture;
  handler->motivationalText = &UiParts::Label(engine, popup,
                                              {.name = "motivationalText",
                                               .role = TextRole::Lead,
                                               .anchor = UiParts::kBottom,
                                               .size = {1000.0f, 70.0f},
                                               .offset = {0.0f, 60.0f}});
  // Each picture promotes the game of the store package its tap opens, under that game's caption.
  std::vector<PosterCaption::Poster> posters;
  // Sprites, captions and posters grow together, so one index means the same advertisement in each
  // list. AdvertisedGames::InHouse() must hold at least as many games as kInHouseAds, in the same
  // order, as it is indexed without a check.
  for (std::size_t index = 0; index < kInHouseAds.size(); ++index) {
    const PosterGame& game = AdvertisedGames::InHouse()[index];
    handler->internalAdSprites.push_back(PosterFor(game, kFrame));
    handler->motivationsTextStr.emplace_back(kInHouseAds[index].caption);
    // Shares the sprite just stored instead of painting a second one, so the frame can match a
    // shown picture with its game's name.
    posters.push_back({handler->internalAdSprites.back(), game.name});
  }
  PosterFrame::Letter(engine, picture, std::move(posters));
  handler->packageNames = settings.packageNames;
  handler->storeLinkPrefix = settings.storeLinkPrefix;
  handler->secondStoreLinkPrefix = settings.secondStoreLinkPrefix;
  OnTap(picture, [ref = Ref<InternalAdHandler>(handler)] {
    if (auto* ad = ref.Get()) ad->AdClick();
  });
  Button& close = UiParts::MakeButton(engine, popup,
                                      {.name = "closeBtn",
                                       .icon = UiIcon::Close,
                                       .anchor = UiParts::kTopRight,
                                       .size = {80.0f, 80.0f},
                                       .offset = {-60.0f, -60.0f},
                                       .tone = ButtonTone::Danger});
  // Appended after creation, so it runs behind anything already in the button's click list.
  close.onClick.push_back([ref = Ref<InternalAdHandler>(handler)] {
    if (auto* ad = ref.Get()) ad->CloseAd();
  });
  handler->closeBtn = &close.Object();
}

// The mediator's part of the dump's "ads" section: its request flags, the three cursors and the pause.
void AddMediatorDumpFields(Engine& engine) {
  // The function is stored and run at each dump, so it reports the values of that moment and not
  // those at registration.
  AdNetworks::Of(engine).AddDumpFields([](nlohmann::json& section) {
    // The instance is looked up on each call, not captured, so a dump taken without a mediator
    // simply omits its part.
    const AdScript* ads = AdScript::_instance.Get();
    if (ads == nullptr) return;
    section["mediator"] = {
        {"isNetworkAInterstitialAdLoaded", AdScript::isNetworkAInterstitialAdLoaded},
        {"isNetworkCAdLoaded", AdScript::isNetworkCAdLoaded},
        {"shownNetworkCAlterToNetworkB", AdScript::shownNetworkCAlterToNetworkB},
        {"requestOnlyOneTime", ads->requestOnlyOneTime},
        {"networkARewardedAdRequested", ads->networkARewardedAdRequested},
        {"isNetworkBInitialized", ads->isNetworkBInitialized},
        {"showAdFromIndex", GameEnumsData::showAdFromIndex},
        {"adsOrder", GameEnumsData::adsOrder},
        {"rewardedAdsOrder", GameEnumsData::rewardedAdsOrder},
        {"internalAdsOrder", GameEnumsData::internalAdsOrder},
        {"istimerShowAd", ads->istimerShowAd},
        {"networkATimer", ads->networkATimer},
    };
  });
}
}  // namespace

void AdscriptScene::Register(Engine& engine, AdScriptSettings settings, std::string remoteConfigUrl) {
  // The closure owns the settings and the address, moved in from the parameters, so they outlive
  // this call and serve each time the scene is built.
  engine.RegisterScene(
      kName, kBuildIndex,
      [settings = std::move(settings), url = std::move(remoteConfigUrl)](Engine& e) { Build(e, settings, url); });
}

// The steps depend on each other: settings first, then the panels, then the posters that need the
// panels' images, then activation. Moving the activation up would start the mediator with
// references still empty.
void AdscriptScene::Build(Engine& engine, const AdScriptSettings& settings, const std::string& remoteConfigUrl) {
  // Wired while inactive, so the mediator's creation finds its panels.
  SceneObject& root = *engine.CreateObject("AdScript", nullptr, false);
  root.AddComponent<Canvas>()->sortOrder = kPopupSortOrder;
  root.AddComponent<DontDestroyOnLoad>();
  root.AddComponent<ToastMessage>();
  root.AddComponent<SuccessEvents>();
  root.AddComponent<ShareApp>();
  root.AddComponent<Notify>();
  auto* ads = root.AddComponent<AdScript>();
  // Assigns just the AdScriptSettings base part of the component; the fields AdScript adds itself
  // keep their initial values.
  static_cast<AdScriptSettings&>(*ads) = settings;

  // Siblings are drawn in the order they are made, so the loading page lies under the pop-ups
  // built after it.
  ads->loadingPage = &UiParts::LoadingOverlay(engine, root, "loadingPage");
  SceneObject& menuAd = Panel(engine, root, "MenuAd");
  ads->MenuAd = &menuAd;
  // Portrait, as the maker's advertisement pictures are drawn.
  constexpr glm::vec2 kMenuAdFrame{420.0f, 630.0f};
  Image& menuAdImage = Picture(engine, menuAd, "MenuAdImage", kMenuAdFrame, {0.0f, -10.0f});
  ads->MenuAdImage = &menuAdImage;
  auto* menuAdHandler = menuAd.AddComponent<MenuAdHandler>();
  // Shared by the picture's tap and the close button, both of which do nothing once the handler is
  // gone.
  const Ref<MenuAdHandler> menuAdRef(menuAdHandler);
  OnTap(menuAdImage, [menuAdRef] {
    if (auto* handler = menuAdRef.Get()) handler->MenuAdImageClick();
  });
  // A child of the picture, not of the panel, so it stays on the picture's corner if the frame is
  // moved or resized.
  UiParts::MakeButton(engine, menuAdImage.Object(),
                      {.name = "CloseMenuAdButton",
                       .icon = UiIcon::Close,
                       .anchor = UiParts::kTopRight,
                       .size = {70.0f, 70.0f},
                       .offset = {-45.0f, -45.0f},
                       .tone = ButtonTone::Danger,
                       .onClick = {UiParts::ClickSound(), [menuAdRef] {
                                     if (auto* handler = menuAdRef.Get()) handler->CloseMenuAd();
                                   }}});
  ads->ratePopup = &AdscriptPopups::BuildRatePrompt(engine, root);
  ads->sharePopup = &AdscriptPopups::BuildSharePrompt(engine, root);
  ads->moreGamesPopup = &AdscriptPopups::BuildMoreGamesPopup(engine, root, *ads);
  // The object is made here and stored in the mediator first; the call below then fills it with
  // its contents and handler.
  ads->freeGiftPopUp = &UiParts::Fill(engine, root, "freeGiftPopUp", false);
  BuildFreeGiftPopup(engine, *ads->freeGiftPopUp);
  SceneObject& internalAd = Panel(engine, root, "internalAdPopup");
  ads->internalAdPopup = &internalAd;
  BuildInternalAd(engine, internalAd, settings);
  // The unanswered privacy prompt stays over the advertisements that open behind it on a first start.
  ads->privacyPopup = &AdscriptPopups::BuildPrivacyPrompt(engine, root);
  // Last, so the back key's page is over every other popup.
  ads->exitPopUp = &AdscriptPopups::BuildExitPage(engine, root, *ads);
  // The stand-ins, until the remote document's pictures arrive: posters of the maker's two games.
  const PosterGame& menuGame = AdvertisedGames::Maker(ads->siblingGameOneName);
  const PosterGame& exitGame = AdvertisedGames::Maker(ads->siblingGameTwoName);
  // The mediator keeps the poster and the frame receives the same sprite with the game's name. The
  // frame of 420 by 630 gives 210 by 315 pixels.
  ads->dummyMenuAd = PosterFor(menuGame, kMenuAdFrame);
  PosterFrame::Letter(engine, menuAdImage, {{ads->dummyMenuAd, menuGame.name}});
  // Set by BuildExitPage above, so this has to follow it. The size is read from the element and
  // not repeated here: 560 by 336 gives a poster of 280 by 168.
  if (Image* exitImage = ads->ExitAdImage.Get()) {
    ads->dummyExitAd = PosterFor(exitGame, exitImage->Object().GetComponent<RectTransform>()->sizeDelta);
    PosterFrame::Letter(engine, *exitImage, {{ads->dummyExitAd, exitGame.name}});
  }
  // This makes its own root object with its own canvas, so it is not a child of the mediator and
  // is not hidden with it.
  FullScreenAdPanel::Build(engine);
  root.SetActive(true);
  AddMediatorDumpFields(engine);

  // Also created inactive, so that XMLLink is set before the reader wakes and looks at it.
  SceneObject& readerObject = *engine.CreateObject("ZorvoXMLReader", nullptr, false);
  readerObject.AddComponent<DontDestroyOnLoad>();
  readerObject.AddComponent<ZorvoXMLReader>()->XMLLink = remoteConfigUrl;
  readerObject.SetActive(true);
}
