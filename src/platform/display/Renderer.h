#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Damage.h"
#include "platform/display/Opacity.h"
#include "platform/display/Painter.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/PresentArea.h"

#include <array>
#include <future>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace tessarune {

struct DecodedPicture;

/// Puts a painter's batches on the GPU, one draw call each. It keeps the last frame in a texture of the
/// output's size and draws in it only what has changed since; presenting copies to the window what was drawn
/// since the last present where the driver can show part of a frame, and the whole frame elsewhere.
///
/// Where the first quads of frame after frame stay the same, and only those above them change, it also keeps
/// those first quads drawn alone, as the layers under the frame: a place drawn again starts from a copy of
/// them, and draws only the quads above. Where more of the first quads stay the same since, they are kept
/// over a copy of those layers, which stay under them. Layers that a change drops are set aside for a while,
/// and kept again should their quads come back as they were. Layers whose quads all move by the same whole
/// number of pixels, as a scrolling road's do, are moved by a copy, and only what the move uncovers is drawn.
class Renderer {
public:
    /// Where the driver can copy a rectangle of the window's back buffer into the window, which keeps the
    /// rest of what it showed, the calls for it, through X's display and window.
    struct WindowCopy {
        void* (*display)() = nullptr;
        unsigned long (*drawable)() = nullptr;
        void (*copy)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
        void (*query)(void* display, unsigned long drawable, int attribute, unsigned* value) = nullptr;
    };

    /// Throws `std::runtime_error` when the window gets no GPU renderer.
    explicit Renderer(SDL_Window* window);
    /// Presents in part through these calls, as a test does to stand for a display.
    void presentThrough(const WindowCopy& calls) { windowCopy_ = calls; }

    Size outputSize() const;
    /// Decodes and uploads the pages that the GPU lacks; `takeChange` must follow.
    void uploadPages(std::span<const Painter::Batch> batches);
    /// Uploads one page that was decoded ahead and is not drawn yet; false when there is none.
    bool uploadDecoded();
    /// Finds where these, once their pages are uploaded, differ from the frame last drawn. False when
    /// they do nowhere.
    bool takeChange(std::span<const Painter::Batch> batches);
    /// Draws the places that `takeChange` found, with the batches that it was given, into the kept frame.
    void render(std::span<const Painter::Batch> batches);
    /// The share of the output that the last `render` drew, from 0 to 1.
    double redrawn() const { return redrawn_; }
    /// Shows the kept frame in the window: where the driver can, only what was drawn since the last present.
    /// False where the window may not show the whole frame yet, as in the presents after a resize: the next
    /// present is whole too, and should come even if nothing changes.
    bool present();
    /// The GPU memory of the kept frame and of the layers kept under it.
    std::size_t frameBytes() const;
    /// The kept frame, good until the next call.
    const Bitmap& readPixels();
    /// The next frame is drawn whole.
    void forgetFrame();
    /// The window's pixels may have gone or moved: the next present shows the whole kept frame.
    void forgetWindow() { presentArea_.showWhole(); }
    /// After the driver lost what the textures drawn into held: the next frame is drawn whole.
    void forgetTargets();
    /// After a lost context: every page is uploaded again when it is next drawn, and the frame is drawn
    /// whole.
    void forgetUploads();

private:
    /// The first `quads` quads of the frames since they were kept, drawn alone from black, as large as the
    /// frame.
    struct Layers {
        /// Null, with no quads, when there are none.
        std::shared_ptr<SDL_Texture> texture;
        std::size_t quads = 0;
        /// How far their quads have moved, in whole pixels, since the layers were drawn or last moved: a
        /// frame takes each of their pixels from that far behind.
        Point behind;
    };

    std::future<DecodedPicture> decode(TexturePage& page);
    void upload(TexturePage& page, const Bitmap& bitmap, Opacity opacity);
    void refresh(TexturePage& page);
    Size frameSize() const;
    void keepFrame(Size output);
    void clear(const Rect& area);
    /// Clears what the quads before `before` leave to show of the area's last pixels.
    void clearUncovered(const Rect& area, std::size_t before);
    void draw(const Painter::Batch& batch, std::size_t index, const Rect& area);
    void drawQuads(std::span<const Painter::Batch> batches, const Rect& area, std::size_t from,
                   std::size_t to);
    void followLayers(std::span<const Painter::Batch> batches);
    /// Keeps again the layers set aside, or those under them, where the first quads are theirs again.
    void takeBackLayers(std::vector<std::shared_ptr<SDL_Texture>>& spares);
    void giveUpSetAside(std::vector<std::shared_ptr<SDL_Texture>>& spares);
    /// What drawing this frame from layers of its first `quads` would save, over the `kept` layers that it
    /// starts from now, in pixels drawn from a picture.
    double layersSaving(std::size_t kept, std::size_t quads) const;
    /// What drawing such layers over the kept ones costs, in the same pixels.
    double layersDrawing(std::size_t kept, std::size_t quads) const;
    /// What moving layers of the first `quads` costs in this frame, in the same pixels: a copy of the whole
    /// output and the strips that the move uncovers.
    double layersMoving(std::size_t quads) const;
    /// What drawing the strips that a move of the first `quads` by `move` uncovers costs, in the same pixels.
    double stripsDrawing(std::size_t quads, Point move) const;
    /// Whether the kept layers, behind their quads by `behind`, are moved in this frame rather than copied
    /// into it from behind: once the strips that a frame would draw from their quads cost more than half a
    /// copy of the whole output.
    bool isWorthMoving(Point behind) const;
    /// Moves the kept layers as their quads moved since they were drawn, into the texture that they were
    /// moved from last.
    void moveLayers(std::span<const Painter::Batch> batches,
                    std::vector<std::shared_ptr<SDL_Texture>>& spares);
    /// Puts the kept layers' pixels in the frame's `areas` from as far behind as their quads moved, and draws
    /// the strips that they lack there from the quads.
    void copyLayersBehind(std::span<const Painter::Batch> batches, std::span<const Rect> areas);
    /// Draws layers of the first `quads` over the kept ones, into the textures of layers that went where
    /// there are any.
    void keepLayers(std::span<const Painter::Batch> batches, std::size_t quads,
                    std::vector<std::shared_ptr<SDL_Texture>>& spares);
    /// The first quads drawn alone, over a copy of `under`, which holds fewer.
    Layers drawLayers(std::span<const Painter::Batch> batches, const Layers& under, std::size_t quads,
                      std::vector<std::shared_ptr<SDL_Texture>>& spares);
    /// A texture as large as the frame for layers, one of `spares` where there are any.
    std::shared_ptr<SDL_Texture> layersTexture(std::vector<std::shared_ptr<SDL_Texture>>& spares);
    /// Puts the layers' pixels in these areas of the texture, moved there by `move`.
    void copyPixels(const Layers& layers, SDL_Texture* texture, std::span<const Rect> areas, Point move = {});
    void findWindowCopy();
    /// Shows what was drawn since the last present, where the window shows that one; false where it must
    /// be presented whole.
    bool presentInPart(Size frame);
    /// Draws what is queued into the back buffer; the size that it took when it was first drawn into after
    /// the last swap, no size where that is not known.
    Size backBuffer();
    /// Shows the back buffer, and asks the window's size that the next one takes.
    void swap();
    /// The window's size on the display now, none where it cannot be asked.
    Size windowOnDisplay(void* display, unsigned long drawable) const;

    /// The layers under a frame are kept only once its first quads have stayed the same in this many frames
    /// drawn in a row, this one included.
    static constexpr std::size_t STEADY_FRAMES = 3;
    /// How many frames drawn, about a second's, are looked back on to see how long the first quads have
    /// stayed the same.
    static constexpr std::size_t FRAMES_LOOKED_BACK = 45;

    /// Decodes the pictures made while it exists, before they are drawn.
    PictureDecoder decoder_;
    std::shared_ptr<SDL_Renderer> renderer_;
    /// Pages hold a weak pointer to this for as long as their upload is good.
    std::shared_ptr<void> context_;
    /// The last frame drawn, as large as the output.
    std::shared_ptr<SDL_Texture> frame_;
    Layers layers_;
    /// The layers that `layers_` were drawn from, which hold fewer quads; none when `layers_` were not.
    Layers lowerLayers_;
    /// Layers that went, with those under them, when a frame changed quads among both; none while any are
    /// kept. `Damage` remembers the quads that they hold; they are given up after as many frames drawn as
    /// are looked back on, when a page is uploaded, or when other layers are drawn.
    Layers setAside_;
    Layers setAsideLower_;
    std::size_t framesSetAside_ = 0;
    /// What the kept layers were last moved from, which the next move copies them into; none while they do
    /// not move.
    std::shared_ptr<SDL_Texture> movedFrom_;
    /// How many of the first quads stayed the same in each of the frames drawn lately, the latest first.
    std::array<std::size_t, FRAMES_LOOKED_BACK> samesBefore_{};
    Damage damage_;
    bool hasChange_ = false;
    double redrawn_ = 0;
    std::vector<int> indices_;
    std::vector<Rect> pieces_;
    /// For each area of the frame being drawn, the quad that its pass starts from, none for one that is
    /// cleared first; and the areas that start from a copy of the layers.
    std::vector<std::optional<std::size_t>> starts_;
    std::vector<Rect> copied_;
    /// Where the frame's copied areas take the layers' pixels from, while they lie behind their quads.
    std::vector<Rect> sources_;
    /// The frame read back last, whose memory the next read reuses.
    Bitmap readBack_;
    /// Reads the bound target straight into memory, or null where the driver offers no such call.
    void (*readTarget_)(int x, int y, int width, int height, unsigned format, unsigned type,
                        void* pixels) = nullptr;
    /// Copies texels of the bound target into the bound texture, or null where the driver offers no such
    /// call.
    void (*copyTexels_)(unsigned target, int level, int toX, int toY, int x, int y, int width,
                        int height) = nullptr;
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
