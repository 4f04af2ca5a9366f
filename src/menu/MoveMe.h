#pragma once
// A row of buttons that slides in from one side each time its page is shown, one button after the
// other, and an optional fade of the opacity group on the same object.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <vector>

class OpacityGroup;
class SceneObject;

class MoveMe : public Component {
public:
  enum class eFadeType { fade_in = 0, fade_out = 1 };

  // Local x the buttons slide in from.
  int x = -1000;
  float time = 0.6f;
  std::vector<Ref<SceneObject>> button;
  Ease easetype = Ease::OutBack;
  eFadeType fadeType = eFadeType::fade_in;
  float _alpha = 1.0f;
  bool _isFading = false;
  float fadingDuration = 1.0f;
  // Opacity change per second.
  float fadeSpeed = 1.0f;
  bool _startFadeOnShow = false;
  std::vector<std::function<void()>> onCompleteEvent;
  Ref<OpacityGroup> _canvasGroup;

  void StartFading();
  void setGroupAlpha();
  void onFadeCompleted();

  void OnActivate() override;
  void OnFrame() override;

private:
  void SlideIn();

  // The slides of the last showing. A copy of the component starts with none of its own.
  struct Slides {
    Slides() = default;
    Slides(const Slides&) {}
    std::vector<TweenHandle> running;
  };
  Slides slides_;
};
