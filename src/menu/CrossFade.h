#pragma once
// Fades one screen element in and out: in after a delay each time it is shown, and on request blinking
// for ever. The element is the object's text when it has one, otherwise its image. The fades run on
// unscaled time so they finish on a frozen screen; the waits between them are delayed calls.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Graphic;
class Image;
class Text;

class CrossFade : public Component {
public:
  // The fader made last.
  static inline Ref<CrossFade> instance;

  float duration = 0.5f;
  float delayTime = 0.5f;
  // From the start of a fade-in to the start of the next fade-out, when looping.
  float waitTime = 1.0f;
  bool loop = false;
  Ref<Image> thisImg;
  Ref<Text> thisText;

  void FadeIn();
  void FadeOut();
  // For a full-screen image: shows it, fades it in, and fades it out again a second later.
  void FadeScreenIn();
  void FadeScreenOut();

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

private:
  Graphic* Element() const;
  // Replaces any fade running on `element`; a zero duration sets the opacity at once.
  void FadeTo(Graphic& element, float opacity, float seconds);
  void FadeElementTo(float opacity, float seconds);
  void FadeScreenTo(float opacity);
};
