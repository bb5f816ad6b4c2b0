#include "platform/runtime/Window.h"

#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/runtime/FrameLog.h"
#include "platform/runtime/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef __SANITIZE_ADDRESS__
// The software graphics driver that a window loads keeps thread-local blocks on the heap. This compiler's
// leak checker guesses the extent of such a block from the 16 bytes before it whenever it starts 16 bytes
// past a page boundary, which a small heap block can; it then scans a range that does not exist and crashes
// at exit. The thread's own table of blocks is on the heap as well, so the checker still reaches them without
// the guess.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

namespace tessarune {

namespace {

// Every picture is decoded into buffers of megabytes. Getting those fresh from the system each time costs
// more than the decoding, so they come from one heap that keeps what was freed.
void reusePictureMemory()
{
#ifdef __GLIBC__
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * MEGABYTE);
    mallopt(M_TRIM_THRESHOLD, 256 * MEGABYTE);
    mallopt(M_ARENA_MAX, 1);
#endif
}

// Video stays up until the process ends: a graphics driver that is unloaded leaks its caches.
void startVideo(const RuntimeOptions& options)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (options.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.headless ? "1" : "0");
    // The first finger arrives as the mouse, so one path serves both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Mesa's software renderer takes a shortcut of its own for simple pictures, which draws a filtered
    // picture over the design stage at 1920x1080 in about 7 ms where its general path takes about 4.5, and
    // whose colours depend on where the picture lies, not only on where it lies against the pixels. It reads
    // the setting when the driver starts; other drivers ignore it, and one that the player set stays.
    SDL_setenv("LP_PERF", "no_linear", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    SDL_GL_LoadLibrary(nullptr);
}

std::shared_ptr<SDL_Window> openWindow(const RuntimeOptions& options, const std::string& title)
{
    reusePictureMemory();
    startVideo(options);
    const Uint32 flags =
        options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* const window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.screenWidth,
                         options.screenHeight, flags | SDL_WINDOW_OPENGL);
    if (!window)
        throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    return {window, SDL_DestroyWindow};
}

Transform fitted(const RuntimeOptions& options, Size room)
{
    const double scale = std::min(room.width / options.screenWidth, room.height / options.screenHeight);
    return {.a = scale,
            .d = scale,
            .tx = std::floor((room.width - options.screenWidth * scale) / 2),
            .ty = std::floor((room.height - options.screenHeight * scale) / 2)};
}

std::optional<Key> editingKey(const SDL_Keysym& key)
{
    struct Binding {
        SDL_Keycode code;
        bool withControl;
        Key key;
    };
    static constexpr Binding BINDINGS[] = {
        {SDLK_LEFT, false, Key::Left},     {SDLK_RIGHT, false, Key::Right},
        {SDLK_HOME, false, Key::Home},     {SDLK_END, false, Key::End},
        {SDLK_DELETE, false, Key::Delete}, {SDLK_BACKSPACE, false, Key::Backspace},
        {SDLK_RETURN, false, Key::Enter},  {SDLK_KP_ENTER, false, Key::Enter},
        {SDLK_a, true, Key::SelectAll},    {SDLK_c, true, Key::Copy},
        {SDLK_x, true, Key::Cut},          {SDLK_v, true, Key::Paste},
    };
    for (const Binding& binding : BINDINGS) {
        if (binding.code == key.sym && (!binding.withControl || (key.mod & KMOD_CTRL)))
            return binding.key;
    }
    return std::nullopt;
}

} // namespace

Window::Window(Runtime& runtime, const std::string& title)
    : runtime_(runtime), window_(openWindow(runtime.options(), title)),
      renderer_(std::make_unique<Renderer>(window_.get())), frameLog_(FrameLog::fromEnvironment())
{
    SDL_StopTextInput();
    if (!runtime.options().headless)
        runtime.setHost(this);
}

Window::~Window()
{
    runtime_.setHost(nullptr);
}

void Window::run()
{
    FramePacer pacer(static_cast<double>(runtime_.millis()));
    while (open_) {
        if (frameLog_)
            frameLog_->begin();
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        runtime_.frame();
        followFocus();
        if (frameLog_)
            frameLog_->updated();
        if (active_ && (exposed_ || runtime_.needsPaint()))
            show();

        SDL_Delay(static_cast<Uint32>(uploadAhead(pacer.waitAfter(static_cast<double>(runtime_.millis())))));
        if (frameLog_)
            frameLog_->end();
    }
    runtime_.emit(Runtime::EXITING);
}

// The pictures that a screen makes are decoded on workers and go up here, a turn apart, rather than all in
// the first turn that draws them: one in each turn, however late, and more while the turn leaves time before
// its tick.
double Window::uploadAhead(double wait)
{
    const auto now = [this] { return static_cast<double>(runtime_.millis()); };
    const double next = now() + wait;
    for (bool isFirst = true;
         active_ && (isFirst || next - now() >= SPARE_MILLIS_FOR_AN_UPLOAD) && renderer_->uploadDecoded();
         isFirst = false) {
    }
    return std::max(next - now(), 0.0);
}

const Bitmap& Window::capture()
{
    prepare();
    render();
    return readBack();
}

bool Window::prepare()
{
    // Another scale or letterbox moves everything.
    const Rect viewport = deviceToOutput().apply(runtime_.displayStage().viewport());
    if (std::exchange(viewport_, viewport) != viewport)
        renderer_->forgetFrame();
    painter_.begin(renderer_->outputSize(), deviceToOutput());
    runtime_.paint(painter_);
    renderer_->uploadPages(painter_.batches());
    prepared_ = renderer_->takeChange(painter_.batches(), painter_.layer(), painter_.layerAt());
    // The batches must not keep the pages of a closed screen alive.
    if (!prepared_)
        painter_.begin({});
    return prepared_;
}

void Window::render()
{
    if (!std::exchange(prepared_, false))
        return;
    renderer_->render(painter_.batches());
    painter_.begin({});
}

const Bitmap& Window::readBack()
{
    return renderer_->readPixels();
}

double Window::redrawn() const
{
    return renderer_->redrawn();
}

double Window::pixelsDrawn() const
{
    return renderer_->pixelsDrawn();
}

std::size_t Window::frameBytes() const
{
    return renderer_->frameBytes();
}

void Window::forgetFrame()
{
    renderer_->forgetFrame();
}

void Window::resize(int width, int height)
{
    SDL_SetWindowSize(window_.get(), width, height);
}

void Window::presentThrough(std::unique_ptr<Presenter::Window> window)
{
    renderer_->presentThrough(std::move(window));
}

// What moves behind a full screen, or out of a list's view, changes the stage but not the picture. A window
// that was covered, moved or resized is shown again from the whole kept frame, in each turn until it is known
// to show it; otherwise only what changed is.
void Window::show()
{
    const bool hasChanged = prepare();
    render();
    if (frameLog_)
        frameLog_->drawn(hasChanged, renderer_->redrawn());
    const bool isExposed = std::exchange(exposed_, false);
    if (isExposed)
        renderer_->forgetWindow();
    if (isExposed || hasChanged) {
        exposed_ = !renderer_->present();
        if (frameLog_)
            frameLog_->presented();
    }
}

void Window::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        open_ = false;
        break;
    case SDL_WINDOWEVENT:
        handleWindowChange(event.window.event);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        setActive(event.type == SDL_APP_DIDENTERFOREGROUND);
        break;
    case SDL_RENDER_DEVICE_RESET:
        renderer_->forgetUploads();
        exposed_ = true;
        runtime_.emit(Runtime::CONTEXT_LOST);
        break;
    case SDL_RENDER_TARGETS_RESET:
        // The kept frame is gone, and a still screen would not be drawn again until something moves.
        renderer_->forgetTargets();
        exposed_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            runtime_.touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                           toDevice(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            runtime_.touch(TouchPhase::Moved, toDevice(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        runtime_.wheel(toDevice(event.wheel.mouseX, event.wheel.mouseY),
                       event.wheel.preciseY - event.wheel.preciseX);
        break;
    default:
        handleTyping(event);
    }
}

// The pointer or the keyboard coming and going changes nothing on the screen.
void Window::handleWindowChange(int change)
{
    if (change != SDL_WINDOWEVENT_ENTER && change != SDL_WINDOWEVENT_LEAVE &&
        change != SDL_WINDOWEVENT_FOCUS_GAINED && change != SDL_WINDOWEVENT_FOCUS_LOST &&
        change != SDL_WINDOWEVENT_TAKE_FOCUS)
        exposed_ = true;
    if (change == SDL_WINDOWEVENT_MINIMIZED)
        setActive(false);
    else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
             change == SDL_WINDOWEVENT_SHOWN)
        setActive(true);
}

void Window::handleTyping(const SDL_Event& event)
{
    TextInputTarget* const focus = runtime_.focus();
    if (event.type == SDL_TEXTEDITING_EXT) {
        const std::unique_ptr<char, decltype(&SDL_free)> text(event.editExt.text, SDL_free);
        if (focus)
            focus->onComposition(text.get());
    }
    if (!focus)
        return;
    if (event.type == SDL_TEXTINPUT) {
        focus->onText(event.text.text);
    } else if (event.type == SDL_TEXTEDITING) {
        focus->onComposition(event.edit.text);
    } else if (event.type == SDL_KEYDOWN) {
        if (const auto key = editingKey(event.key.keysym))
            focus->onKey(*key, event.key.keysym.mod & KMOD_SHIFT);
    }
}

void Window::setActive(bool active)
{
    if (std::exchange(active_, active) == active)
        return;
    exposed_ = true;
    // What the system did with the window meanwhile is not known.
    if (active)
        renderer_->forgetTargets();
    runtime_.touch(TouchPhase::Cancelled, {});
    runtime_.emit(active ? Runtime::ACTIVATE : Runtime::DEACTIVATE);
}

void Window::followFocus()
{
    const TextInputTarget* const focus = runtime_.focus();
    if (!focus) {
        if (SDL_IsTextInputActive())
            SDL_StopTextInput();
        return;
    }
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
    if (runtime_.needsPaint()) {
        const Rect caret = deviceToWindow().apply(focus->caretArea());
        const SDL_Rect area{static_cast<int>(caret.x), static_cast<int>(caret.y),
                            static_cast<int>(caret.width), static_cast<int>(caret.height)};
        SDL_SetTextInputRect(&area);
    }
}

Transform Window::deviceToOutput() const
{
    return fitted(runtime_.options(), renderer_->outputSize());
}

// On a HiDPI desktop the window's units are larger than the output's pixels.
Transform Window::deviceToWindow() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return fitted(runtime_.options(), {width, height});
}

Point Window::toDevice(int windowX, int windowY) const
{
    return deviceToWindow().inverted().apply(Point{windowX, windowY});
}

std::string Window::clipboard() const
{
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::setClipboard(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

void Window::openUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        trace("cannot open {}: {}", url, SDL_GetError());
}

void Window::keepAwake(bool awake)
{
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace tessarune
