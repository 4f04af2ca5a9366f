#pragma once
// The internal advertisement popup: each time it opens it picks one of the maker's other games, by
// the remote internal-ads order or at random without repeats, grows in, and on a tap opens that
// game's store page.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Sprite.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

class Image;
class SceneObject;
class Text;

class InternalAdHandler : public Component {
public:
  static inline Ref<InternalAdHandler> instance;
  static inline int internalAdIndex = 0;

  std::vector<std::shared_ptr<const Sprite>> internalAdSprites;
  std::vector<std::string> motivationsTextStr;
  Ref<Image> internalAd;
  Ref<Text> motivationalText;
  Ref<SceneObject> closeBtn;
  Ref<SceneObject> bg;
  int currentGameIndex = -1;
  std::vector<int> showIndexList;
  int currentXmlIndex = 0;
  // Store links: the package names by PackageId value, and the two publishers' link prefixes.
  std::vector<std::string> packageNames;
  std::string storeLinkPrefix;
  std::string secondStoreLinkPrefix;

  // The popup's handler: the one set at creation, else the scene's active one.
  static InternalAdHandler* Instance();

  void OnCreate() override;
  void OnActivate() override;

  void ShowInternalAd();
  void ShowInternalAdFromXml();
  void AdClick();
  void CloseAd();

private:
  int Count() const { return static_cast<int>(internalAdSprites.size()); }
  void Display(int index);
  // The store link of the advertisement at `index`, or empty when it has none.
  std::string StoreLink(int index) const;

  glm::vec3 popupScale_{1.0f};
  glm::vec3 closeScale_{1.0f};
};
