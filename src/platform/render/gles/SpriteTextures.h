#pragma once
// The GL textures of the sprites the UI shows, uploaded the first time a sprite is drawn and let go
// once nothing holds the sprite any more (a picture download swaps in a new sprite).
#include "platform/ui/Sprite.h"

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

class SpriteTextures {
public:
  SpriteTextures() = default;
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  GLuint TextureOf(const std::shared_ptr<const Sprite>& sprite);
  // Lets go of the textures of sprites that are gone.
  void Sweep();

private:
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    GLuint texture = 0;
  };
  std::unordered_map<const Sprite*, Entry> entries_;
};
