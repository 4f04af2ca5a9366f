#pragma once
// The settings page: sound on or off for the whole application (not stored, it holds for the run),
// a rate button that stays disabled once the player has rated, and the coin balance.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Sprite.h"

#include <memory>

class Button;
class Image;
class Text;

class SettingsHCT : public Component {
public:
  static inline Ref<SettingsHCT> _instance;

  // What the next press does: 1 switches sound on, 0 switches it off.
  int soundValue = 1;
  Ref<Image> soundBtn;
  std::shared_ptr<const Sprite> soundOn;
  std::shared_ptr<const Sprite> soundOff;
  Ref<Button> rateBtn;
  Ref<Text> coinsText;

  void CheckSound();
  void UpdateCoinText();

  void OnActivate() override;
  void OnFirstFrame() override;
};
