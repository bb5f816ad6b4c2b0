#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Painter.h"
#include "platform/display/Presenter.h"
#include "platform/runtime/Runtime.h"

union SDL_Event;
struct SDL_Window;

namespace tessarune {

class FrameLog;
class Renderer;

/// Shows the runtime's device screen, scaled uniformly to whatever size the player gives the window, and
/// feeds it the mouse, touches, keys and lifecycle. For a headless runtime it is an offscreen surface.
class Window : private Host {
public:
    /// Throws `std::runtime_error` when there is no display or no OpenGL, or the frame log cannot be written.
    explicit Window(Runtime& runtime, const std::string& title = "Tessarune");
    ~Window() override;

    /// The frame loop; returns when the player closes the window. With TESSARUNE_FRAME_LOG set, each turn is
    /// timed into that file (see `FrameLog`).
    void run();
    /// Draws what has changed on the screen since the last frame drawn, and reads the frame back.
    const Bitmap& capture();
    /// All of drawing but the rasterising: batches the screen, decodes and uploads its new pictures, and
    /// finds where it differs from the last frame drawn. False when it does nowhere.
    bool prepare();
    /// Rasterises what the last `prepare` found, when it found anything.
    void render();
    /// The last frame drawn, good until the next read.
    const Bitmap& readBack();
    /// The share of the output that the last `render` drew, from 0 to 1.
    double redrawn() const;
    /// The pixels of the quads that the last `render` drew, a pixel drawn twice counted twice.
    double pixelsDrawn() const;
    /// The GPU memory of the kept frame.
    std::size_t frameBytes() const;
    /// The next frame is drawn whole.
    void forgetFrame();
    /// Gives the window another size, as the player does by dragging its border.
    void resize(int width, int height);
    /// Presents into another window than its own, as a test does to stand for a display.
    void presentThrough(std::unique_ptr<Presenter::Window> window);

private:
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
    void openUrl(const std::string& url) override;
    void keepAwake(bool awake) override;

    void handle(const SDL_Event& event);
    void handleWindowChange(int change);
    void handleTyping(const SDL_Event& event);
    void setActive(bool active);
    void followFocus();
    void show();
    /// Uploads a picture decoded ahead, and more while the turn's wait for its tick leaves time; returns what
    /// is left of the wait.
    double uploadAhead(double wait);

    Transform deviceToOutput() const;
    Transform deviceToWindow() const;
    Point toDevice(int windowX, int windowY) const;

    /// An upload of a large picture takes a few milliseconds, at times several more while the driver finds
    /// its memory.
    static constexpr double SPARE_MILLIS_FOR_AN_UPLOAD = 8;

    Runtime& runtime_;
    std::shared_ptr<SDL_Window> window_;
    std::unique_ptr<Renderer> renderer_;
    Painter painter_;
    /// Null unless the turns of the loop are timed.
    std::unique_ptr<FrameLog> frameLog_;
    bool open_ = true;
    bool active_ = true;
    bool exposed_ = true;
    bool prepared_ = false;
    /// Where the design stage was shown, in output pixels.
    Rect viewport_;
};

} // namespace tessarune
