#pragma once

#include "platform/display/PresentArea.h"

#include <memory>
#include <optional>

struct SDL_Renderer;
struct SDL_Texture;

namespace tessarune {

/// Shows the kept frame in the window: the rectangles drawn since the last present where the driver can copy
/// part of the window's back buffer into the window, and the whole frame elsewhere.
class Presenter {
public:
    /// Where the driver can copy a rectangle of the window's back buffer into the window, which keeps the
    /// rest of what it showed, the calls for it, through X's display and window.
    struct WindowCopy {
        void* (*display)() = nullptr;
        unsigned long (*drawable)() = nullptr;
        void (*copy)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
        void (*query)(void* display, unsigned long drawable, int attribute, unsigned* value) = nullptr;
    };

    explicit Presenter(std::shared_ptr<SDL_Renderer> renderer);
    /// Presents in part through these calls, as a test does to stand for a display.
    void presentThrough(const WindowCopy& calls) { windowCopy_ = calls; }

    /// A frame drew these rectangles of output pixels.
    void drawn(std::span<const Rect> areas) { presentArea_.drawn(areas); }
    /// The window's pixels may have gone or moved: the next present shows the whole frame.
    void showWhole() { presentArea_.showWhole(); }
    /// Shows `kept`, a frame of this size, or nothing where it is null. False where the window may not show
    /// the whole frame yet, as in the presents after a resize: the next present is whole too, and should come
    /// even if nothing changes.
    bool present(SDL_Texture* kept, Size frame);

private:
    void findWindowCopy();
    /// Shows what was drawn since the last present, where the window shows that one; false where it must
    /// be presented whole.
    bool presentInPart(SDL_Texture* kept, Size frame);
    /// Draws what is queued into the back buffer; the size that it took when it was first drawn into after
    /// the last swap, no size where that is not known.
    Size backBuffer();
    /// Shows the back buffer, and asks the window's size that the next one takes.
    void swap();
    /// The window's size on the display now, none where it cannot be asked.
    Size windowOnDisplay(void* display, unsigned long drawable) const;

    std::shared_ptr<SDL_Renderer> renderer_;
    PresentArea presentArea_;
    /// Null where the driver offers no such copy.
    WindowCopy windowCopy_;
    /// The window's size on the display after the last swap.
    Size presentedWindow_;
    /// The size that the driver's back buffer took when it was first drawn into after the last swap, none
    /// before that, and no size where it is not known.
    std::optional<Size> backBuffer_;
    /// The size that the back buffer shown by the last swap had, no size where it is not known.
    Size swappedBackBuffer_;
};

} // namespace tessarune
