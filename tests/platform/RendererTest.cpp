#include "platform/display/Renderer.h"
#include "platform/display/Painter.h"
#include "tests/platform/CopyingWindow.h"
#include "tests/support/RuntimeTest.h"

#include <SDL.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace tessarune {
namespace {

constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;

/// A renderer of its own window, on a display whose driver can copy part of the back buffer.
class RendererTest : public RuntimeTest {
protected:
    RendererTest()
    {
        // The game's window starts the video.
        capture();
        window_.reset(SDL_CreateWindow("", 0, 0, 400, 300, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL),
                      SDL_DestroyWindow);
    }

    /// A renderer of the window at 400x300, which has shown its frame whole.
    void start()
    {
        // A window has one renderer at a time.
        renderer_.reset();
        resize({400, 300}, true);
        renderer_ = std::make_unique<Renderer>(window_.get());
        renderer_->presentThrough(std::make_unique<CopyingWindow>(display_));
        for (int presents = 1; !show(100); ++presents)
            ASSERT_LT(presents, MOST_PRESENTS_UNTIL_SHOWN);
    }

    /// Draws a red square at `x` over green, and presents what changed; whether the window shows it all.
    bool show(double x)
    {
        painter_.begin(renderer_->outputSize());
        painter_.fill({0, 0, 400, 300}, GREEN);
        painter_.fill({x, 100, 10, 10}, RED);
        renderer_->uploadPages(painter_.batches());
        if (renderer_->takeChange(painter_.batches()))
            renderer_->render(painter_.batches());
        return renderer_->present();
    }

    /// The window changes size on the display, and then, where `known`, in SDL.
    void resize(Size size, bool known)
    {
        display_.window = size;
        if (known)
            SDL_SetWindowSize(window_.get(), static_cast<int>(size.width), static_cast<int>(size.height));
    }

    /// The first present, and each after a resize, is whole; this many show the frame at the latest.
    static constexpr int MOST_PRESENTS_UNTIL_SHOWN = 3;

    /// What the window is on.
    Display display_;
    std::shared_ptr<SDL_Window> window_;
    /// Goes before the window.
    std::unique_ptr<Renderer> renderer_;
    Painter painter_;
};

// A present copies into the window only what changed, and only from a back buffer of the frame's size: the
// driver sizes it to the window when it is first drawn into after a swap, and a rectangle copied from one of
// another size would show elsewhere, or be refused. The draw that finds a back buffer of a new size is placed
// by the size before, so after a resize the presents stay whole until the back buffer has had the frame's
// size twice in a row, and until then each tells that the window may not show the frame yet. Each case starts
// from a frame shown whole at 400x300, does what it says, and moves the square by 5 in each present: "whole",
// "whole, again" where the window is to be shown again, or the rectangles copied, their rows counted from the
// bottom.
TEST_F(RendererTest, PresentsInPartOnlyOnceTheWindowShowsTheFrameFromABackBufferOfItsSize)
{
    struct Case {
        const char* what;
        std::function<void()> before;
        std::vector<std::string> presents;
    };
    const Case cases[] = {
        {"a window of the frame's size", [] {}, {"copy 100,190 15x10", "copy 105,190 15x10"}},
        {"a window resized on the display before SDL tells of it",
         [&] {
             resize({500, 300}, false);
         },
         {"whole, again", "whole, again", "whole, again"}},
        // It may have had either size when the back buffer was drawn into.
        {"a window resized on the display and back since the last swap",
         [&] {
             resize({500, 300}, false);
             show(103);
             resize({400, 300}, false);
         },
         {"whole, again", "whole, again", "whole", "copy 115,190 15x10"}},
        // As a screen that moves is, while the player drags the window's border.
        {"a window resized after the back buffer was drawn into",
         [&] {
             show(103);
             resize({500, 200}, true);
         },
         {"whole, again", "whole, again", "whole", "copy 115,90 15x10"}},
        {"a window resized after a whole present",
         [&] {
             resize({500, 200}, true);
         },
         {"whole, again", "whole, again", "whole", "copy 115,90 15x10"}},
    };
    for (const Case& test : cases) {
        start();
        test.before();
        std::vector<std::string> presents;
        for (std::size_t index = 0; index < test.presents.size(); ++index) {
            display_.requests.clear();
            const bool isShown = show(105 + 5 * static_cast<double>(index));
            std::vector<std::string> copies;
            std::ranges::copy_if(display_.requests, std::back_inserter(copies),
                                 [](const std::string& request) { return request.starts_with("copy"); });
            presents.push_back(!copies.empty() ? fmt::format("{}", fmt::join(copies, ", "))
                               : isShown       ? "whole"
                                               : "whole, again");
        }
        EXPECT_EQ(presents, test.presents) << test.what;
    }
}

} // namespace
} // namespace tessarune
