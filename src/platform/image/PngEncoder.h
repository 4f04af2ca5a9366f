#pragma once
// Writes a sprite as PNG file bytes, with stb_image_write: pictures made by our own tools.
#include "platform/ui/Sprite.h"

#include <string>

// Empty when the sprite holds no pixels or its pixel data does not match its size.
std::string EncodePng(const Sprite& sprite);
