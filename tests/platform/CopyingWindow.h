#pragma once

#include "platform/display/Presenter.h"

#include <string>
#include <vector>

namespace tessarune {

/// What a display says and is asked while a window is presented on it.
struct Display {
    /// The window's size on the display, which may run ahead of the size that SDL knows.
    Size window;
    /// Whether its driver can copy part of the back buffer into the window.
    bool copiesPart = true;
    /// Each request, in order: "whole" or "part X,Y WxH" put into the back buffer, "swap", "size" where the
    /// window's size is asked, and "copy X,Y WxH" copied into the window, its rows counted from the bottom.
    std::vector<std::string> requests;
};

/// A window on a display kept elsewhere, whose driver can copy part of the back buffer into it, as under X.
class CopyingWindow : public Presenter::Window {
public:
    explicit CopyingWindow(Display& display) : display_(display) {}

    void draw(SDL_Texture* kept, const SDL_Rect* pixels) override;
    void flush() override {}
    void swap() override;
    bool copiesPart() const override { return display_.copiesPart; }
    void copy(const SDL_Rect& pixels) override;
    Size onDisplay() const override;

private:
    Display& display_;
};

} // namespace tessarune
