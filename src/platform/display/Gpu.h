#pragma once

#include "platform/display/Geometry.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace tessarune {

/// The pictures' colours are premultiplied by their alpha, and so are those that the renderer draws: each
/// blends over what lies under it as such.
void blendPremultiplied(SDL_Texture* texture);
void blendPremultiplied(SDL_Renderer* renderer);
/// As SDL takes a rectangle of whole pixels.
SDL_Rect wholePixels(const Rect& rect);

} // namespace tessarune
