#pragma once
// What the rate and share prompts of the mediator's persistent UI share. Whenever a prompt is shown its
// full-screen background fades in from nothing while its panel scales in with a slight overshoot; a
// prompt closes by shrinking its panel away and hiding a moment later; once hidden, the panel is back
// at full size for the next showing.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

class Image;
class SceneObject;
class Text;
struct AdsetupValues;

class PromptPopUp : public Component {
public:
  Ref<Image> Bg;
  Ref<SceneObject> popup;

  void OnActivate() override;
  void OnDeactivate() override;

  // Hides the prompt at once.
  void CloseMe();

protected:
  // The panel shrinks to nothing; the prompt is hidden a little after it has gone.
  void ShrinkAndClose();
  // The prompt's text: the configuration's text followed by one space (only the space before a
  // configuration has been read).
  static void Describe(const Ref<Text>& description, std::string AdsetupValues::*configured);
};
