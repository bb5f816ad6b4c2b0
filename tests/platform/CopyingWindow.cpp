/*
 * Writes down each request made of the window as text in the shared Display, in order, so that
 * tests can compare what was asked; nothing is drawn.
 */
#include "tests/platform/CopyingWindow.h"

#include <SDL_rect.h>

#include <fmt/format.h>

namespace tessarune {

namespace {

std::string described(const SDL_Rect& pixels)
{
    return fmt::format("{},{} {}x{}", pixels.x, pixels.y, pixels.w, pixels.h);
}

} // namespace

void CopyingWindow::draw(SDL_Texture*, const SDL_Rect* pixels)
{
    // A null rectangle stands for the whole frame.
    display_.requests.push_back(pixels ? "part " + described(*pixels) : "whole");
}

void CopyingWindow::swap()
{
    display_.requests.emplace_back("swap");
}

void CopyingWindow::copy(const SDL_Rect& pixels)
{
    display_.requests.push_back("copy " + described(pixels));
}

Size CopyingWindow::onDisplay() const
{
    display_.requests.emplace_back("size");
    return display_.window;
}

} // namespace tessarune
