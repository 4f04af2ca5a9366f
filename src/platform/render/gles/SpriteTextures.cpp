/*
 * Keeps one texture per sprite, keyed by the sprite's address, with a weak reference telling
 * whether the sprite uploaded from there still lives. TextureOf uploads on a miss, and Sweep drops
 * the entries whose sprite has gone.
 */
#include "platform/render/gles/SpriteTextures.h"

SpriteTextures::~SpriteTextures() {
  for (auto& [sprite, entry] : entries_) glDeleteTextures(1, &entry.texture);
}

GLuint SpriteTextures::TextureOf(const std::shared_ptr<const Sprite>& sprite) {
  auto found = entries_.find(sprite.get());
  // A sprite that is gone may leave its address to a new one: a dead entry is never reused.
  if (found != entries_.end() && !found->second.sprite.expired()) return found->second.texture;
  if (found == entries_.end()) found = entries_.emplace(sprite.get(), Entry{}).first;
  Entry& entry = found->second;
  entry.sprite = sprite;
  // A dead entry already has a texture name; it is kept, and the upload below replaces its picture
  // and size.
  if (entry.texture == 0) glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->width, sprite->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               sprite->Pixels().data());
  // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps: without this the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return entry.texture;
}

void SpriteTextures::Sweep() {
  std::erase_if(entries_, [](auto& item) {
    if (!item.second.sprite.expired()) return false;
    glDeleteTextures(1, &item.second.texture);
    return true;
  });
}
