#include "platform/display/Renderer.h"

#include "platform/display/PictureDecoding.h"
#include "platform/display/TexturePage.h"
#include "platform/runtime/Trace.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace tessarune {

namespace {

SDL_BlendMode premultipliedAlpha()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect wholePixels(const Rect& rect)
{
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

/// How long a frame that waits for its pictures' decoding looks away from the others.
constexpr std::chrono::microseconds WAIT_FOR_A_DECODING{200};

/// What clearing a pixel and copying one costs the software renderer, against drawing one from a picture:
/// 1.7 ms to clear 1798x1080 pixels, 5 to 7 ms to draw a picture over them, 0.33 ms to copy 1920x1080
/// pixels of the layers as texels, 3.4 to 5.0 ms to draw them as a picture.
constexpr double CLEARED_PIXEL = 0.3;
constexpr double COPIED_PIXEL = 0.06;
constexpr double SDL_COPIED_PIXEL = 0.6;

double areaOf(const Rect& rect)
{
    return rect.empty() ? 0 : rect.width * rect.height;
}

/// What OpenGL calls the order of the kept frame's bytes, red first, one byte each.
constexpr unsigned GL_RGBA_FORMAT = 0x1908;
constexpr unsigned GL_BYTES = 0x1401;
constexpr unsigned GL_TEXTURE_2D_TARGET = 0x0DE1;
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

} // namespace

Renderer::Renderer(SDL_Window* window)
{
    SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        throw std::runtime_error(std::string("no OpenGL renderer: ") + SDL_GetError());
    renderer_.reset(renderer, SDL_DestroyRenderer);
    if (!SDL_RenderTargetSupported(renderer))
        throw std::runtime_error("the OpenGL renderer cannot draw into textures");
    SDL_SetRenderDrawBlendMode(renderer, premultipliedAlpha());
    // SDL's own read back copies the frame twice more, through memory of its own.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (info.name &&
        (std::string_view(info.name) == "opengl" || std::string_view(info.name) == "opengles2")) {
        readTarget_ = reinterpret_cast<decltype(readTarget_)>(SDL_GL_GetProcAddress("glReadPixels"));
        // Drawing the layers as a picture costs the rasteriser what drawing any picture over the frame
        // does; copying their texels is a copy of memory.
        copyTexels_ = reinterpret_cast<decltype(copyTexels_)>(SDL_GL_GetProcAddress("glCopyTexSubImage2D"));
        if (std::string_view(info.name) == "opengl")
            findWindowCopy();
    }
    forgetUploads();
}

// Mesa's GLX copies a rectangle of the back buffer into the window and leaves the back buffer as it was; it
// offers no buffer age, so a swap cannot be told what changed. SDL's desktop OpenGL under X is GLX unless it
// is made to use EGL, whose calls these are not. Asking GLX for a call gives one whatever the name, so the
// extension must be listed for the context's screen.
void Renderer::findWindowCopy()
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
    WindowCopy copy{currentDisplay, glCall<decltype(copy.drawable)>("glXGetCurrentDrawable"),
                    glCall<decltype(copy.copy)>("glXCopySubBufferMESA"),
                    glCall<decltype(copy.query)>("glXQueryDrawable")};
    if (copy.drawable && copy.copy && copy.query)
        windowCopy_ = copy;
}

void Renderer::forgetUploads()
{
    context_ = std::make_shared<int>();
    frame_.reset();
    forgetTargets();
}

void Renderer::forgetTargets()
{
    forgetFrame();
    forgetWindow();
}

void Renderer::forgetFrame()
{
    damage_.changeAll();
    layers_ = {};
    lowerLayers_ = {};
    setAside_ = {};
    setAsideLower_ = {};
    movedFrom_.reset();
}

Size Renderer::outputSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

bool Renderer::takeChange(std::span<const Painter::Batch> batches)
{
    const Size output = outputSize();
    keepFrame(output);
    damage_.compare(batches, output);
    hasChange_ = !damage_.areas().empty();
    return hasChange_;
}

void Renderer::render(std::span<const Painter::Batch> batches)
{
    if (!std::exchange(hasChange_, false) || !frame_)
        return;
    if (batches.size() != damage_.batchCount())
        throw std::logic_error("rendering other batches than were compared");
    followLayers(batches);
    // Nothing under the last quad that covers the whole area shows in it; the kept layers are what the
    // quads under them leave there. The areas are disjoint, so all that they take from the layers is
    // copied first.
    starts_.clear();
    copied_.clear();
    for (const Rect& area : damage_.areas()) {
        const std::optional<std::size_t> cover = damage_.coverOf(area);
        const bool isCopied = cover.value_or(0) < layers_.quads;
        starts_.push_back(isCopied ? std::optional(layers_.quads) : cover);
        if (isCopied)
            copied_.push_back(area);
    }
    copyLayersBehind(batches, copied_);
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    for (std::size_t index = 0; index < damage_.areas().size(); ++index) {
        const Rect& area = damage_.areas()[index];
        if (!starts_[index])
            clearUncovered(area, Damage::ALL);
        drawQuads(batches, area, starts_[index].value_or(0), Damage::ALL);
    }
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    redrawn_ = damage_.share();
    presentArea_.drawn(damage_.areas());
    damage_.drawn();
}

void Renderer::drawQuads(std::span<const Painter::Batch> batches, const Rect& area, std::size_t from,
                         std::size_t to)
{
    for (std::size_t index = 0; index < batches.size(); ++index) {
        if (damage_.quadsIn(index, area, from, to, indices_))
            draw(batches[index], index, area);
    }
}

// The kept layers go as soon as a frame changes a quad among them, for those kept under them where these
// still hold. New ones are kept where the first quads have stayed the same for a few frames, at the depth
// that pays best: what they save in the frames that follow must pay for drawing them once. A depth is taken
// to stay the same for as many frames again as it has, so that one that changes every few frames does not
// take the place of one that lasts, as a battle's fighters would that of its background. Layers that are
// kept grow the same way over the quads that have stayed the same since, and those that they grow from are
// kept under them, as long as the quads that they hold stay the same: a veil that stays while its result
// springs open, and then fades, is among the first quads only until it fades. Layers that go with those
// under them are set aside, as a battle's are while its whole field shakes, in case their quads come back as
// they were; their textures are those that new layers are drawn into. First quads that all move by the same
// whole pixels, as a scrolling road's, count as staying: their layers move with them, by a copy and the
// strips that the move uncovers. Until the strips of the moves added up cost more than that copy, each frame
// takes the layers' pixels from as far behind as their quads moved, and draws those strips itself.
void Renderer::followLayers(std::span<const Painter::Batch> batches)
{
    const std::size_t same = std::max(damage_.sameQuads(), damage_.movedQuads());
    // New layers are drawn into the textures of those that go: the software renderer takes as long again to
    // draw into a new one, whose memory it touches for the first time.
    std::vector<std::shared_ptr<SDL_Texture>> spares;
    const bool layersStay = damage_.sameQuadsWithin(layers_.quads) == layers_.quads;
    const bool layersMove = !layersStay && damage_.movedQuads() >= layers_.quads;
    if (!layersMove)
        spares.push_back(std::move(movedFrom_));
    if (layersMove) {
        // The layers under these ones do not move, and go.
        spares.push_back(std::move(lowerLayers_.texture));
        lowerLayers_ = {};
        layers_.behind = layers_.behind + damage_.move();
        if (isWorthMoving(layers_.behind))
            moveLayers(batches, spares);
    } else if (!layersStay && lowerLayers_.texture &&
               damage_.sameQuadsWithin(lowerLayers_.quads) == lowerLayers_.quads) {
        spares.push_back(std::move(layers_.texture));
        layers_ = std::exchange(lowerLayers_, {});
    } else if (!layersStay) {
        giveUpSetAside(spares);
        damage_.rememberDrawn(layers_.quads);
        setAside_ = std::exchange(layers_, {});
        setAsideLower_ = std::exchange(lowerLayers_, {});
        framesSetAside_ = 0;
    } else {
        takeBackLayers(spares);
    }
    std::shift_right(samesBefore_.begin(), samesBefore_.end(), 1);
    samesBefore_.front() = same;
    // What layers would save is judged by the frames drawn in part: a whole one, as after the render targets
    // were lost, only adds to how long the first quads have lasted.
    if (damage_.isWhole())
        return;
    std::size_t steady = same;
    std::optional<std::size_t> best;
    double mostWorth = 0;
    for (std::size_t frames = 1; frames <= samesBefore_.size() && steady > layers_.quads; ++frames) {
        steady = std::min(steady, samesBefore_[frames - 1]);
        const bool endsRun = frames == samesBefore_.size() || samesBefore_[frames] < steady;
        // Of a quad that changes where a later one hides it, the layers hold both or neither. Layers that
        // hold quads that moved are moved in each frame that they move.
        const bool isMoved = steady > damage_.sameQuads();
        const std::size_t depth = isMoved ? steady : damage_.sameQuadsWithin(steady);
        if (frames < STEADY_FRAMES || !endsRun || depth <= layers_.quads)
            continue;
        const double moving = isMoved ? layersMoving(depth) : 0;
        const double worth = (layersSaving(layers_.quads, depth) - moving) * static_cast<double>(frames) -
                             layersDrawing(layers_.quads, depth);
        if (worth > mostWorth) {
            mostWorth = worth;
            best = depth;
        }
    }
    if (best) {
        giveUpSetAside(spares);
        keepLayers(batches, *best, spares);
    }
}

// Only layers as deep as the first quads that are theirs again are kept; what lies above them is drawn.
void Renderer::takeBackLayers(std::vector<std::shared_ptr<SDL_Texture>>& spares)
{
    if (!setAside_.texture)
        return;
    const std::size_t back = damage_.sameAsRemembered();
    if (back >= setAside_.quads) {
        layers_ = std::exchange(setAside_, {});
        lowerLayers_ = std::exchange(setAsideLower_, {});
    } else if (setAsideLower_.texture && back >= setAsideLower_.quads) {
        spares.push_back(std::move(setAside_.texture));
        layers_ = std::exchange(setAsideLower_, {});
        setAside_ = {};
    } else if (++framesSetAside_ > FRAMES_LOOKED_BACK) {
        giveUpSetAside(spares);
    }
}

void Renderer::giveUpSetAside(std::vector<std::shared_ptr<SDL_Texture>>& spares)
{
    spares.push_back(std::move(setAside_.texture));
    spares.push_back(std::move(setAsideLower_.texture));
    setAside_ = {};
    setAsideLower_ = {};
}

// Each area drawn again starts from a copy of the layers, or from the last quad that covers it, whichever
// comes later, and else from a cleared pass.
double Renderer::layersSaving(std::size_t kept, std::size_t quads) const
{
    const double copying = copyTexels_ ? COPIED_PIXEL : SDL_COPIED_PIXEL;
    double saved = 0;
    for (const Rect& area : damage_.areas()) {
        const std::optional<std::size_t> cover = damage_.coverOf(area);
        const std::size_t from = cover.value_or(0);
        if (from >= quads)
            continue;
        const double starting = from < kept ? copying : cover ? 0 : CLEARED_PIXEL;
        saved += damage_.drawingCost(area, std::max(from, kept), quads) + areaOf(area) * (starting - copying);
    }
    return saved;
}

double Renderer::layersDrawing(std::size_t kept, std::size_t quads) const
{
    const double copying = copyTexels_ ? COPIED_PIXEL : SDL_COPIED_PIXEL;
    const Rect whole({}, frameSize());
    const std::optional<std::size_t> cover = damage_.coverOf(whole, quads);
    const std::size_t from = std::max(cover.value_or(0), kept);
    double drawing = damage_.drawingCost(whole, from, quads);
    if (!cover || *cover < kept)
        drawing += (kept > 0 ? copying : CLEARED_PIXEL) * areaOf(whole);
    return drawing;
}

double Renderer::layersMoving(std::size_t quads) const
{
    const double copying = copyTexels_ ? COPIED_PIXEL : SDL_COPIED_PIXEL;
    return copying * areaOf(Rect({}, frameSize())) + stripsDrawing(quads, damage_.move());
}

double Renderer::stripsDrawing(std::size_t quads, Point move) const
{
    std::vector<Rect> strips;
    damage_.movedStrips(quads, move, strips);
    double drawing = 0;
    for (const Rect& strip : strips)
        drawing += damage_.drawingCost(strip, 0, quads) + CLEARED_PIXEL * areaOf(strip);
    return drawing;
}

// Moving the layers costs a copy of the whole output, and saves each frame after it the strips that it would
// draw; those grow with every move, so that moving them once the strips cost half the copy keeps the frames
// about as cheap on average as they can be.
bool Renderer::isWorthMoving(Point behind) const
{
    const double copying = copyTexels_ ? COPIED_PIXEL : SDL_COPIED_PIXEL;
    return stripsDrawing(layers_.quads, behind) > copying * areaOf(Rect({}, frameSize())) / 2;
}

// A copy cannot be made onto the layers themselves, as the places that it reads and writes overlap: it goes
// into the texture that they were last moved from. Each pixel that stays within the output then shows what it
// showed before the move, but where a clip of the quads lets through what it did not before, or the other way
// round, and in what the move uncovers: those strips are drawn anew from the layers' quads. The layers under
// these ones do not move, and go.
void Renderer::moveLayers(std::span<const Painter::Batch> batches,
                          std::vector<std::shared_ptr<SDL_Texture>>& spares)
{
    spares.push_back(std::move(lowerLayers_.texture));
    lowerLayers_ = {};
    std::shared_ptr<SDL_Texture> into = movedFrom_ ? std::move(movedFrom_) : layersTexture(spares);
    if (!into) {
        spares.push_back(std::move(layers_.texture));
        layers_ = {};
        return;
    }
    const Point move = layers_.behind;
    const Rect whole({}, frameSize());
    const Rect staying = whole.intersection(Rect(-move.x, -move.y, whole.width, whole.height));
    if (!staying.empty())
        copyPixels(layers_, into.get(), std::span(&staying, 1), move);
    std::vector<Rect> strips;
    damage_.movedStrips(layers_.quads, move, strips);
    SDL_SetRenderTarget(renderer_.get(), into.get());
    for (const Rect& strip : strips) {
        const std::optional<std::size_t> cover = damage_.coverOf(strip, layers_.quads);
        if (!cover)
            clearUncovered(strip, layers_.quads);
        drawQuads(batches, strip, cover.value_or(0), layers_.quads);
    }
    movedFrom_ = std::exchange(layers_.texture, std::move(into));
    layers_.behind = {};
}

// The pixels that the layers lack are those of the strips that moving them would draw.
void Renderer::copyLayersBehind(std::span<const Painter::Batch> batches, std::span<const Rect> areas)
{
    const Point behind = layers_.behind;
    if (behind == Point()) {
        copyPixels(layers_, frame_.get(), areas);
        return;
    }
    const Rect whole({}, frameSize());
    const Rect staying = whole.intersection(Rect(-behind.x, -behind.y, whole.width, whole.height));
    sources_.clear();
    for (const Rect& area : areas) {
        const Rect source =
            staying.intersection(Rect(area.x - behind.x, area.y - behind.y, area.width, area.height));
        if (!source.empty())
            sources_.push_back(source);
    }
    copyPixels(layers_, frame_.get(), sources_, behind);
    std::vector<Rect> strips;
    damage_.movedStrips(layers_.quads, behind, strips);
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    for (const Rect& area : areas) {
        for (const Rect& strip : strips) {
            const Rect piece = area.intersection(strip);
            if (piece.empty())
                continue;
            const std::optional<std::size_t> cover = damage_.coverOf(piece, layers_.quads);
            if (!cover)
                clearUncovered(piece, layers_.quads);
            drawQuads(batches, piece, cover.value_or(0), layers_.quads);
        }
    }
}

// Layers that grow start from those kept. A quad among those that they take in that reaches over all that
// changes in this frame is the backdrop of the change, as a veil is of the result that springs open over it,
// and may well change with it: the lower layers end under the last such quad, so that they stay when it does.
void Renderer::keepLayers(std::span<const Painter::Batch> batches, std::size_t quads,
                          std::vector<std::shared_ptr<SDL_Texture>>& spares)
{
    // New layers are drawn over these where they lie now.
    if (layers_.behind != Point())
        moveLayers(batches, spares);
    spares.push_back(std::move(lowerLayers_.texture));
    lowerLayers_ = {};
    if (layers_.texture) {
        std::size_t backdrop = quads - 1;
        const auto isBehindAll = [&](std::size_t quad) {
            return std::ranges::all_of(damage_.areas(), [&](const Rect& area) {
                return damage_.bounds(quad).intersection(area) == area;
            });
        };
        while (backdrop > layers_.quads && !isBehindAll(backdrop))
            --backdrop;
        if (backdrop > layers_.quads) {
            Layers under = drawLayers(batches, layers_, backdrop, spares);
            if (!under.texture)
                return;
            spares.push_back(std::move(layers_.texture));
            layers_ = std::move(under);
        }
    }
    Layers layers = drawLayers(batches, layers_, quads, spares);
    if (layers.texture)
        lowerLayers_ = std::exchange(layers_, std::move(layers));
}

std::shared_ptr<SDL_Texture> Renderer::layersTexture(std::vector<std::shared_ptr<SDL_Texture>>& spares)
{
    std::erase(spares, nullptr);
    if (!spares.empty()) {
        std::shared_ptr<SDL_Texture> spare = std::move(spares.back());
        spares.pop_back();
        return spare;
    }
    const Size size = frameSize();
    SDL_Texture* const texture =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                          static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture) {
        trace("no texture for the layers under the frame: {}", SDL_GetError());
        return nullptr;
    }
    // Copied pixel for pixel, as the frame is presented.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return {texture, SDL_DestroyTexture};
}

Renderer::Layers Renderer::drawLayers(std::span<const Painter::Batch> batches, const Layers& under,
                                      std::size_t quads, std::vector<std::shared_ptr<SDL_Texture>>& spares)
{
    Layers layers{layersTexture(spares), quads};
    if (!layers.texture)
        return {};
    const Rect whole({}, frameSize());
    const std::optional<std::size_t> cover = damage_.coverOf(whole, quads);
    const bool isCopied = cover.value_or(0) < under.quads;
    if (isCopied)
        copyPixels(under, layers.texture.get(), std::span(&whole, 1));
    SDL_SetRenderTarget(renderer_.get(), layers.texture.get());
    if (!isCopied && !cover)
        clearUncovered(whole, quads);
    drawQuads(batches, whole, isCopied ? under.quads : cover.value_or(0), quads);
    return layers;
}

// Where the driver lets it, the layers' pixels go into the texture by a plain copy of texels, which costs the
// software renderer about a tenth of what drawing them as a picture does.
void Renderer::copyPixels(const Layers& layers, SDL_Texture* texture, std::span<const Rect> areas, Point move)
{
    if (areas.empty())
        return;
    if (copyTexels_) {
        // The layers become the target that is read from, and the texture the one that is written; what SDL
        // has queued is drawn first. All the textures that are drawn into keep their rows in the same order,
        // so a place has the same texels in each.
        SDL_SetRenderTarget(renderer_.get(), layers.texture.get());
        SDL_RenderFlush(renderer_.get());
        float width = 0;
        float height = 0;
        if (SDL_GL_BindTexture(texture, &width, &height) == 0) {
            // A texture that is addressed in texels rather than from 0 to 1, as drivers without textures of
            // any size give, is not one that this call writes: SDL's copy is left to it.
            const bool isPlain = width <= 1 && height <= 1;
            for (std::size_t index = 0; isPlain && index < areas.size(); ++index) {
                const SDL_Rect pixels = wholePixels(areas[index]);
                copyTexels_(GL_TEXTURE_2D_TARGET, 0, pixels.x + static_cast<int>(move.x),
                            pixels.y + static_cast<int>(move.y), pixels.x, pixels.y, pixels.w, pixels.h);
            }
            SDL_GL_UnbindTexture(texture);
            if (isPlain)
                return;
        }
    }
    SDL_SetRenderTarget(renderer_.get(), texture);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    for (const Rect& area : areas) {
        const SDL_Rect pixels = wholePixels(area);
        const SDL_Rect moved = wholePixels(Rect(area.x + move.x, area.y + move.y, area.width, area.height));
        SDL_RenderCopy(renderer_.get(), layers.texture.get(), &pixels, &moved);
    }
}

// After a swap the driver sizes its back buffer to the window as it is on the display when it is next drawn
// into, and keeps that size until the next swap, whatever the window does meanwhile; the draw that finds it
// of a new size is placed by the size before, and as rows count from the bottom, a new height shifts it. So a
// whole present shows the frame as it is only where the back buffer had the frame's size, and the one before
// it had it too: until then presents stay whole, and the window is shown again. Presents in part follow one
// that showed the frame, and go only into a back buffer of the frame's size.
bool Renderer::present()
{
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    const Size frame = frameSize();
    if (frame_ && !presentArea_.isWhole(frame) && presentInPart(frame)) {
        presentArea_.presented(frame);
        return true;
    }
    if (frame_)
        SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
    // Where the driver cannot present in part, every present is whole, and none waits for another.
    const bool isShown =
        !windowCopy_.copy || !frame_ || (backBuffer() == frame && swappedBackBuffer_ == frame);
    swap();
    presentArea_.presented(frame);
    if (!isShown)
        presentArea_.showWhole();
    return isShown;
}

void Renderer::swap()
{
    SDL_RenderPresent(renderer_.get());
    if (windowCopy_.copy) {
        presentedWindow_ = windowOnDisplay(windowCopy_.display(), windowCopy_.drawable());
        swappedBackBuffer_ = backBuffer_.value_or(Size());
        backBuffer_.reset();
    }
}

// A rectangle copied from the back buffer is placed by its rows from the bottom: from a back buffer of
// another size than the frame it would show elsewhere, or the display would refuse it, which ends the
// program. The window had the size that the back buffer took where it had that size both after the swap and
// once the back buffer was drawn into; SDL's events tell of a new size only later.
Size Renderer::backBuffer()
{
    SDL_RenderFlush(renderer_.get());
    if (!backBuffer_) {
        void* const display = windowCopy_.display();
        const Size window = windowOnDisplay(display, display ? windowCopy_.drawable() : 0);
        backBuffer_ = window == presentedWindow_ ? window : Size();
    }
    return *backBuffer_;
}

bool Renderer::presentInPart(Size frame)
{
    void* const display = windowCopy_.copy ? windowCopy_.display() : nullptr;
    const unsigned long drawable = display ? windowCopy_.drawable() : 0;
    if (!drawable)
        return false;
    const Rect whole({}, frame);
    for (const Rect& area : presentArea_.areas()) {
        const SDL_Rect pixels = wholePixels(area.intersection(whole));
        SDL_RenderCopy(renderer_.get(), frame_.get(), &pixels, &pixels);
    }
    if (backBuffer() != frame)
        return false;
    for (const Rect& area : presentArea_.areas()) {
        const SDL_Rect pixels = wholePixels(area.intersection(whole));
        if (pixels.w > 0 && pixels.h > 0)
            windowCopy_.copy(display, drawable, pixels.x,
                             static_cast<int>(frame.height) - pixels.y - pixels.h, pixels.w, pixels.h);
    }
    return true;
}

Size Renderer::windowOnDisplay(void* display, unsigned long drawable) const
{
    unsigned width = 0;
    unsigned height = 0;
    if (display && drawable) {
        windowCopy_.query(display, drawable, GLX_WIDTH_OF, &width);
        windowCopy_.query(display, drawable, GLX_HEIGHT_OF, &height);
    }
    return {width, height};
}

Size Renderer::frameSize() const
{
    int width = 0;
    int height = 0;
    if (frame_)
        SDL_QueryTexture(frame_.get(), nullptr, nullptr, &width, &height);
    return {width, height};
}

std::size_t Renderer::frameBytes() const
{
    const Size size = frameSize();
    const std::size_t textures = 1 + (layers_.texture ? 1 : 0) + (lowerLayers_.texture ? 1 : 0) +
                                 (setAside_.texture ? 1 : 0) + (setAsideLower_.texture ? 1 : 0) +
                                 (movedFrom_ ? 1 : 0);
    return static_cast<std::size_t>(size.width * size.height) * textures * 4;
}

const Bitmap& Renderer::readPixels()
{
    const Size size = frameSize();
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    if (readBack_.width != width || readBack_.height != height)
        readBack_ = Bitmap(width, height);
    if (!frame_)
        return readBack_;
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    if (readTarget_) {
        // Setting the target has drawn what SDL had queued and bound the frame's texture; its rows come
        // out top first and in the texture's own order, so they go straight into the reused memory.
        SDL_RenderFlush(renderer_.get());
        readTarget_(0, 0, width, height, GL_RGBA_FORMAT, GL_BYTES, readBack_.pixels.data());
    } else {
        const SDL_Rect all{0, 0, width, height};
        SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA32, readBack_.pixels.data(),
                             width * 4);
    }
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return readBack_;
}

// A texture of another size holds nothing worth keeping.
void Renderer::keepFrame(Size output)
{
    if (frame_ && frameSize() == output)
        return;
    frame_.reset();
    forgetFrame();
    if (Rect({}, output).empty())
        return;
    SDL_Texture* const frame =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                          static_cast<int>(output.width), static_cast<int>(output.height));
    if (!frame) {
        trace("no texture for the frame: {}", SDL_GetError());
        return;
    }
    // Presenting copies it pixel for pixel.
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame, SDL_ScaleModeNearest);
    frame_.reset(frame, SDL_DestroyTexture);
}

void Renderer::clear(const Rect& area)
{
    SDL_Renderer* const renderer = renderer_.get();
    const SDL_Rect pixels = wholePixels(area);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &pixels);
    SDL_SetRenderDrawBlendMode(renderer, premultipliedAlpha());
}

// An opaque quad drawn in the area writes its pixels whatever lay there: where such quads meet, as the
// halves of a scrolling picture do, only what they leave between them is cleared.
void Renderer::clearUncovered(const Rect& area, std::size_t before)
{
    pieces_.clear();
    damage_.uncovered(area, before, pieces_);
    for (const Rect& piece : pieces_)
        clear(piece);
}

// A screen that opens shows several new pages at once; their files are decoded side by side.
void Renderer::uploadPages(std::span<const Painter::Batch> batches)
{
    std::map<TexturePage*, std::future<DecodedPicture>> decoding;
    for (const Painter::Batch& batch : batches) {
        TexturePage* const page = batch.page.get();
        if (!page || decoding.contains(page))
            continue;
        if (!page->uploader_.expired())
            refresh(*page);
        else if (page->file_.empty())
            upload(*page, page->bitmap_, Opacity(page->bitmap_));
        else
            decoding[page] = decode(*page);
    }
    // Each goes up as soon as it is decoded, while the others still are, not each after the one before.
    while (!decoding.empty()) {
        const auto ready = std::ranges::find_if(decoding, [](const auto& pending) {
            return pending.second.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
        });
        if (ready == decoding.end()) {
            decoding.begin()->second.wait_for(WAIT_FOR_A_DECODING);
            continue;
        }
        const DecodedPicture decoded = ready->second.get();
        TexturePage& page = *ready->first;
        decoding.erase(ready);
        if (!decoded.bitmap)
            noteMiss("picture", page.file_.filename().string());
        upload(page, decoded.bitmap ? *decoded.bitmap : Bitmap(1, 1), decoded.opacity);
    }
}

bool Renderer::uploadDecoded()
{
    const std::shared_ptr<TexturePage> page = decoder_.nextDecoded();
    if (!page)
        return false;
    const DecodedPicture decoded = decode(*page).get();
    upload(*page, *decoded.bitmap, decoded.opacity);
    return true;
}

// A picture that a worker has started is waited for, one that none has is decoded here as before; a page
// uploaded anew after a lost context decodes its file again.
std::future<DecodedPicture> Renderer::decode(TexturePage& page)
{
    const std::shared_ptr<PictureDecoding> ahead = std::exchange(page.decoding_, nullptr);
    // One that a worker is still decoding is waited for beside the frame's own, so that it can tell when it
    // is done; one that is decoded is taken at once.
    if (ahead && !ahead->claim()) {
        const auto launch = ahead->isPending() ? std::launch::async : std::launch::deferred;
        return std::async(launch, [ahead] { return ahead->take(); });
    }
    return std::async(std::launch::async, DecodedPicture::decode, page.file_);
}

void Renderer::upload(TexturePage& page, const Bitmap& bitmap, Opacity opacity)
{
    SDL_Texture* const texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                   SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    damage_.changePage(page, std::nullopt);
    // A new picture is rather a new scene than the last one coming back, and memory is wanted for it.
    setAside_ = {};
    setAsideLower_ = {};
    page.uploader_ = context_;
    page.stale_.reset();
    page.uploaded_.reset();
    page.opacity_ = {};
    if (!texture) {
        trace("no texture for {}: {}", page.file_.string(), SDL_GetError());
        return;
    }
    page.opacity_ = std::move(opacity);
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureBlendMode(texture, premultipliedAlpha());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A renderer that goes first takes its textures with it.
    page.uploaded_.reset(texture, [owner = std::weak_ptr(renderer_)](SDL_Texture* doomed) {
        if (!owner.expired())
            SDL_DestroyTexture(doomed);
    });
}

void Renderer::refresh(TexturePage& page)
{
    if (!page.stale_ || !page.uploaded_)
        return;
    const Rect stale = *std::exchange(page.stale_, std::nullopt);
    damage_.changePage(page, stale);
    // The new texels are not looked at: until its next upload, the page counts as nowhere opaque.
    page.opacity_ = {};
    const SDL_Rect area = wholePixels(stale);
    SDL_UpdateTexture(static_cast<SDL_Texture*>(page.uploaded_.get()), &area, page.bitmap_.at(area.x, area.y),
                      page.width() * 4);
}

void Renderer::draw(const Painter::Batch& batch, std::size_t index, const Rect& area)
{
    auto* const texture = batch.page ? static_cast<SDL_Texture*>(batch.page->uploaded_.get()) : nullptr;
    if (batch.page && !texture)
        return;
    const SDL_Rect clip = wholePixels(damage_.scissor(index).intersection(area));
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    const Painter::Vertex& vertex = batch.vertices.front();
    constexpr int STRIDE = sizeof(Painter::Vertex);
    constexpr std::size_t PER_QUAD = 6;
    const auto isOpaqueAt = [&](std::size_t at) {
        return damage_.isOpaque(index, static_cast<std::size_t>(indices_[at]) / 4);
    };
    const auto blend = [&](SDL_BlendMode mode) {
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer_.get(), mode);
    };
    // Runs of opaque quads and of others, in their order.
    for (std::size_t first = 0; first < indices_.size();) {
        const bool opaque = isOpaqueAt(first);
        std::size_t end = first + PER_QUAD;
        while (end < indices_.size() && isOpaqueAt(end) == opaque)
            end += PER_QUAD;
        if (opaque)
            blend(SDL_BLENDMODE_NONE);
        SDL_RenderGeometryRaw(renderer_.get(), texture, &vertex.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(vertex.color), STRIDE, &vertex.u, STRIDE,
                              static_cast<int>(batch.vertices.size()), indices_.data() + first,
                              static_cast<int>(end - first), sizeof(int));
        if (opaque)
            blend(premultipliedAlpha());
        first = end;
    }
}

} // namespace tessarune
