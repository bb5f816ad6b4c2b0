/*
 * Sets up SDL's blending for colours that already carry their alpha, and turns rectangles into
 * SDL's whole-number form.
 */
#include "platform/display/Gpu.h"

#include <SDL.h>

namespace tessarune {

namespace {

SDL_BlendMode premultipliedAlpha()
{
    // The result is source + target * (1 - source alpha), for colour and alpha alike.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

void blendPremultiplied(SDL_Texture* texture)
{
    SDL_SetTextureBlendMode(texture, premultipliedAlpha());
}

void blendPremultiplied(SDL_Renderer* renderer)
{
    SDL_SetRenderDrawBlendMode(renderer, premultipliedAlpha());
}

SDL_Rect wholePixels(const Rect& rect)
{
    // The casts cut towards zero, so 3.7 becomes 3.
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

} // namespace tessarune
