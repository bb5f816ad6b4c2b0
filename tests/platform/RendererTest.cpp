#include "platform/display/Renderer.h"
#include "platform/display/Painter.h"
#include "tests/support/RuntimeTest.h"

#include <SDL.h>

#include <fmt/format.h>

#include <functional>

namespace tessarune {
namespace {

constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;

/// What the display says and is asked while a window is presented in part: the window's size on it, which
/// may run ahead of the size that SDL knows, and each request made of it, in order.
struct Display {
    Size window;
    /// "size" where the window's size was asked, as it is after each swap and when the back buffer is first
    /// drawn into after one, or the rectangle copied into the window, its rows counted from the bottom.
    std::vector<std::string> requests;
};

/// The driver's calls are plain functions: what they report and are asked is kept here.
Display display;

/// A display whose driver can copy part of the back buffer into the window, as under X.
Renderer::WindowCopy displayCopy()
{
    constexpr int WIDTH_OF = 0x801D;
    return {
        .display = []() -> void* { return &display; },
        .drawable = []() -> unsigned long { return 1; },
        .copy =
            [](void*, unsigned long, int x, int y, int width, int height) {
                display.requests.push_back(fmt::format("copy {},{} {}x{}", x, y, width, height));
            },
        .query =
            [](void*, unsigned long, int attribute, unsigned* value) {
                if (attribute == WIDTH_OF)
                    display.requests.emplace_back("size");
                *value = static_cast<unsigned>(attribute == WIDTH_OF ? display.window.width
                                                                     : display.window.height);
            },
    };
}

/// A renderer of its own window, presenting through that display.
class RendererTest : public RuntimeTest {
protected:
    RendererTest()
    {
        // The game's window starts the video.
        capture();
        window_.reset(SDL_CreateWindow("", 0, 0, 400, 300, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL),
                      SDL_DestroyWindow);
    }

    /// A renderer of the window at 400x300, which has presented one frame, whole.
    void start()
    {
        // A window has one renderer at a time.
        renderer_.reset();
        resize({400, 300}, true);
        renderer_ = std::make_unique<Renderer>(window_.get());
        renderer_->presentThrough(displayCopy());
        show(100);
    }

    /// Draws a red square at `x` over green, and presents what changed.
    void show(double x)
    {
        painter_.begin(renderer_->outputSize());
        painter_.fill({0, 0, 400, 300}, GREEN);
        painter_.fill({x, 100, 10, 10}, RED);
        renderer_->uploadPages(painter_.batches());
        if (renderer_->takeChange(painter_.batches()))
            renderer_->render(painter_.batches());
        renderer_->present();
    }

    /// The window changes size on the display, and then, where `known`, in SDL.
    void resize(Size size, bool known)
    {
        display.window = size;
        if (known)
            SDL_SetWindowSize(window_.get(), static_cast<int>(size.width), static_cast<int>(size.height));
    }

    std::shared_ptr<SDL_Window> window_;
    /// Goes before the window.
    std::unique_ptr<Renderer> renderer_;
    Painter painter_;
};

// A present copies into the window only what changed where the back buffer has the frame's size: the driver
// sizes it to the window when it is first drawn into after a swap, and a rectangle copied from one of another
// size would show elsewhere, or be refused. A whole present from a back buffer of another size swaps once
// first, so that the frame is drawn into one of the window's size. Each case starts from a frame presented
// whole at 400x300, and shows the square moved from 100 to 105.
TEST_F(RendererTest, PresentsInPartOnlyFromABackBufferOfTheFramesSize)
{
    struct Case {
        const char* what;
        std::function<void()> before;
        /// What the display is asked by the present that shows the square moved.
        std::vector<std::string> requests;
    };
    const Case cases[] = {
        {"a window of the frame's size", [] {}, {"size", "copy 100,190 15x10"}},
        {"a window resized on the display before SDL tells of it",
         [&] {
             resize({500, 300}, false);
         },
         {"size", "size", "size"}},
        // It may have had either size when the back buffer was drawn into.
        {"a window resized on the display and back since the last swap",
         [&] {
             resize({500, 300}, false);
             show(103);
             resize({400, 300}, false);
         },
         {"size", "size", "size"}},
        {"a window resized after the back buffer was drawn into",
         [&] {
             show(103);
             resize({500, 200}, true);
         },
         {"size", "size"}},
        {"a window resized after a whole present",
         [&] {
             resize({500, 200}, true);
         },
         {"size"}},
        {"a frame of the window's new size, presented whole since",
         [&] {
             show(103);
             resize({500, 200}, true);
             show(100);
         },
         {"size", "copy 100,90 15x10"}},
    };
    for (const Case& test : cases) {
        start();
        test.before();
        display.requests.clear();
        show(105);
        EXPECT_EQ(display.requests, test.requests) << test.what;
    }
}

} // namespace
} // namespace tessarune
