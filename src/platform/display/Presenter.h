#pragma once

#include "platform/display/PresentArea.h"

#include <memory>
#include <optional>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace tessarune {

/// Shows the kept frame in the window: the rectangles drawn since the last present where the driver can copy
/// part of the window's back buffer into the window, and the whole frame elsewhere.
class Presenter {
public:
    /// What a presenter draws to: the window's back buffer, which a swap shows, and where the driver can,
    /// a copy of part of that back buffer into the window, which keeps the rest of what it showed.
    class Window {
    public:
        virtual ~Window() = default;
        /// Puts these pixels of `kept` at the same place of the back buffer, all of it where null.
        virtual void draw(SDL_Texture* kept, const SDL_Rect* pixels) = 0;
        /// Has the driver draw what was put into the back buffer.
        virtual void flush() = 0;
        /// Shows the back buffer in the window.
        virtual void swap() = 0;
        /// Whether `copy` and `onDisplay` can be asked.
        virtual bool copiesPart() const = 0;
        /// Copies these pixels of the back buffer into the window, their rows counted from the bottom.
        virtual void copy(const SDL_Rect& pixels) = 0;
        /// The window's size on the display now, no size where it cannot be asked.
        virtual Size onDisplay() const = 0;
    };

    /// Draws through this renderer into its window.
    explicit Presenter(std::shared_ptr<SDL_Renderer> renderer);
    explicit Presenter(std::unique_ptr<Window> window) : window_(std::move(window)) {}
    /// Draws into another window, as a test does to stand for a display.
    void presentThrough(std::unique_ptr<Window> window) { window_ = std::move(window); }

    /// A frame drew these rectangles of output pixels.
    void drawn(std::span<const Rect> areas) { presentArea_.drawn(areas); }
    /// The window's pixels may have gone or moved: the next present shows the whole frame.
    void showWhole() { presentArea_.showWhole(); }
    /// Shows `kept`, a frame of this size, or nothing where it is null. False where the window may not show
    /// the whole frame yet, as in the presents after a resize: the next present is whole too, and should come
    /// even if nothing changes.
    bool present(SDL_Texture* kept, Size frame);

private:
    /// Shows what was drawn since the last present, where the window shows that one; false where it must
    /// be presented whole.
    bool presentInPart(SDL_Texture* kept, Size frame);
    /// Draws what is queued into the back buffer; the size that it took when it was first drawn into after
    /// the last swap, no size where that is not known.
    Size backBuffer();
    /// Shows the back buffer, and asks the window's size that the next one takes.
    void swap();

    std::unique_ptr<Window> window_;
    PresentArea presentArea_;
    /// The window's size on the display after the last swap.
    Size presentedWindow_;
    /// The size that the driver's back buffer took when it was first drawn into after the last swap, none
    /// before that, and no size where it is not known.
    std::optional<Size> backBuffer_;
    /// The size that the back buffer shown by the last swap had, no size where it is not known.
    Size swappedBackBuffer_;
};

} // namespace tessarune
