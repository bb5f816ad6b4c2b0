#include "platform/display/Presenter.h"

#include "platform/display/Gpu.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace tessarune {

namespace {

/// What GLX calls the screen of a context, and the size of a drawable.
constexpr int GLX_SCREEN_OF = 0x800C;
constexpr int GLX_WIDTH_OF = 0x801D;
constexpr int GLX_HEIGHT_OF = 0x801E;

template <class Call>
Call glCall(const char* name)
{
    return reinterpret_cast<Call>(SDL_GL_GetProcAddress(name));
}

bool hasWord(std::string_view words, std::string_view word)
{
    while (!words.empty()) {
        const std::size_t end = std::min(words.find(' '), words.size());
        if (words.substr(0, end) == word)
            return true;
        words.remove_prefix(std::min(end + 1, words.size()));
    }
    return false;
}

/// The window of an SDL renderer. Mesa's GLX copies a rectangle of the back buffer into the window and
/// leaves the back buffer as it was; it offers no buffer age, so a swap cannot be told what changed.
class DriverWindow final : public Presenter::Window {
public:
    explicit DriverWindow(std::shared_ptr<SDL_Renderer> renderer) : renderer_(std::move(renderer))
    {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_.get(), &info);
        if (info.name && std::string_view(info.name) == "opengl")
            findCopy();
    }

    void draw(SDL_Texture* kept, const SDL_Rect* pixels) override
    {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_RenderCopy(renderer_.get(), kept, pixels, pixels);
    }
    void flush() override { SDL_RenderFlush(renderer_.get()); }
    void swap() override { SDL_RenderPresent(renderer_.get()); }
    bool copiesPart() const override { return copy_ != nullptr; }

    void copy(const SDL_Rect& pixels) override
    {
        if (void* const display = display_())
            copy_(display, drawable_(), pixels.x, pixels.y, pixels.w, pixels.h);
    }

    Size onDisplay() const override
    {
        void* const display = copy_ ? display_() : nullptr;
        const unsigned long drawable = display ? drawable_() : 0;
        unsigned width = 0;
        unsigned height = 0;
        if (drawable) {
            query_(display, drawable, GLX_WIDTH_OF, &width);
            query_(display, drawable, GLX_HEIGHT_OF, &height);
        }
        return {width, height};
    }

private:
    // SDL's desktop OpenGL under X is GLX unless it is made to use EGL, whose calls these are not. Asking GLX
    // for a call gives one whatever the name, so the extension must be listed for the context's screen.
    void findCopy()
    {
        const char* const driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::string_view(driver) != "x11" ||
            SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE))
            return;
        const auto currentDisplay = glCall<void* (*)()>("glXGetCurrentDisplay");
        const auto currentContext = glCall<void* (*)()>("glXGetCurrentContext");
        const auto queryContext = glCall<int (*)(void*, void*, int, int*)>("glXQueryContext");
        const auto extensions = glCall<const char* (*)(void*, int)>("glXQueryExtensionsString");
        void* const display = currentDisplay ? currentDisplay() : nullptr;
        void* const context = currentContext ? currentContext() : nullptr;
        int screen = 0;
        if (!display || !context || !queryContext || !extensions ||
            queryContext(display, context, GLX_SCREEN_OF, &screen) != 0)
            return;
        const char* const listed = extensions(display, screen);
        if (!listed || !hasWord(listed, "GLX_MESA_copy_sub_buffer"))
            return;
        drawable_ = glCall<decltype(drawable_)>("glXGetCurrentDrawable");
        query_ = glCall<decltype(query_)>("glXQueryDrawable");
        const auto copy = glCall<decltype(copy_)>("glXCopySubBufferMESA");
        if (drawable_ && query_ && copy) {
            display_ = currentDisplay;
            copy_ = copy;
        }
    }

    std::shared_ptr<SDL_Renderer> renderer_;
    void* (*display_)() = nullptr;
    unsigned long (*drawable_)() = nullptr;
    /// Null where the driver offers no such copy.
    void (*copy_)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    void (*query_)(void* display, unsigned long drawable, int attribute, unsigned* value) = nullptr;
};

} // namespace

Presenter::Presenter(std::shared_ptr<SDL_Renderer> renderer)
    : Presenter(std::make_unique<DriverWindow>(std::move(renderer)))
{
}

// After a swap the driver sizes its back buffer to the window as it is on the display when it is next drawn
// into, and keeps that size until the next swap, whatever the window does meanwhile; the draw that finds it
// of a new size is placed by the size before, and as rows count from the bottom, a new height shifts it. So a
// whole present shows the frame as it is only where the back buffer had the frame's size, and the one before
// it had it too: until then presents stay whole, and the window is shown again. Presents in part follow one
// that showed the frame, and go only into a back buffer of the frame's size.
bool Presenter::present(SDL_Texture* kept, Size frame)
{
    if (kept && !presentArea_.isWhole(frame) && presentInPart(kept, frame)) {
        presentArea_.presented(frame);
        return true;
    }
    if (kept)
        window_->draw(kept, nullptr);
    // Where the driver cannot present in part, every present is whole, and none waits for another.
    const bool isShown =
        !window_->copiesPart() || !kept || (backBuffer() == frame && swappedBackBuffer_ == frame);
    swap();
    presentArea_.presented(frame);
    if (!isShown)
        presentArea_.showWhole();
    return isShown;
}

void Presenter::swap()
{
    window_->swap();
    if (window_->copiesPart()) {
        presentedWindow_ = window_->onDisplay();
        swappedBackBuffer_ = backBuffer_.value_or(Size());
        backBuffer_.reset();
    }
}

// A rectangle copied from the back buffer is placed by its rows from the bottom: from a back buffer of
// another size than the frame it would show elsewhere, or the display would refuse it, which ends the
// program. The window had the size that the back buffer took where it had that size both after the swap and
// once the back buffer was drawn into; SDL's events tell of a new size only later.
Size Presenter::backBuffer()
{
    window_->flush();
    if (!backBuffer_) {
        const Size window = window_->onDisplay();
        backBuffer_ = window == presentedWindow_ ? window : Size();
    }
    return *backBuffer_;
}

bool Presenter::presentInPart(SDL_Texture* kept, Size frame)
{
    if (!window_->copiesPart())
        return false;
    const Rect whole({}, frame);
    for (const Rect& area : presentArea_.areas()) {
        const SDL_Rect pixels = wholePixels(area.intersection(whole));
        window_->draw(kept, &pixels);
    }
    if (backBuffer() != frame)
        return false;
    for (const Rect& area : presentArea_.areas()) {
        const SDL_Rect pixels = wholePixels(area.intersection(whole));
        if (pixels.w > 0 && pixels.h > 0)
            window_->copy(
                {pixels.x, static_cast<int>(frame.height) - pixels.y - pixels.h, pixels.w, pixels.h});
    }
    return true;
}

} // namespace tessarune
