#pragma once
// The lettering of the maker's own posters: while the picture it sits on shows one of the built-in
// posters (no downloaded picture has arrived), the poster's game name and its "Play" call to action
// show over it; a downloaded picture shows as it came.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

class Image;
class SceneObject;
class Text;

class PosterCaption : public Component {
public:
  struct Poster {
    std::shared_ptr<const Sprite> picture;
    std::string name;
  };
  std::vector<Poster> posters;
  Ref<Image> picture;
  // The lettering's root, and the name on it.
  Ref<SceneObject> lettering;
  Ref<Text> nameText;

  void OnLateFrame() override;
};
