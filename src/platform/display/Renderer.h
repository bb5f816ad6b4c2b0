#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Damage.h"
#include "platform/display/Painter.h"
#include "platform/display/Presenter.h"
#include "platform/display/Uploader.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace tessarune {

/// Puts a painter's batches on the GPU, one draw call each. It keeps the last frame in a texture of the
/// output's size and draws in it only what has changed since; presenting copies to the window what was drawn
/// since the last present where the driver can show part of a frame, and the whole frame elsewhere.
///
/// Where the picture declares a layer under what changes (`Painter::endLayer`), it also keeps that layer
/// drawn alone, kept up the same way: a place drawn again starts from a copy of the layer's pixels, and
/// draws only the quads above.
class Renderer {
public:
    /// Throws `std::runtime_error` when the window gets no GPU renderer.
    explicit Renderer(SDL_Window* window);
    /// Presents into another window, as a test does to stand for a display.
    void presentThrough(std::unique_ptr<Presenter::Window> window)
    {
        presenter_.presentThrough(std::move(window));
    }

    Size outputSize() const;
    /// Decodes and uploads the pages that the GPU lacks; `takeChange` must follow.
    void uploadPages(std::span<const Painter::Batch> batches);
    /// Uploads one page that was decoded ahead and is not drawn yet; false when there is none.
    bool uploadDecoded();
    /// Finds where these, once their pages are uploaded, differ from the frame last drawn. False when
    /// they do nowhere. The first `layer` of them hold the layer that the picture declared, which lies `at`
    /// those output pixels.
    bool takeChange(std::span<const Painter::Batch> batches, std::size_t layer = 0, Point at = {});
    /// Draws the places that `takeChange` found, with the batches that it was given, into the kept frame.
    void render(std::span<const Painter::Batch> batches);
    /// The share of the output that the last `render` drew, from 0 to 1.
    double redrawn() const { return redrawn_; }
    /// The pixels of the quads that the last `render` drew, into the kept frame and into the layer: each
    /// quad's bounds within its clip, added up, so that a pixel drawn twice counts twice.
    double pixelsDrawn() const { return pixelsDrawn_; }
    /// Shows the kept frame in the window: where the driver can, only what was drawn since the last present.
    /// False where the window may not show the whole frame yet, as in the presents after a resize: the next
    /// present is whole too, and should come even if nothing changes.
    bool present();
    /// The GPU memory of the kept frame and of the layer kept under it.
    std::size_t frameBytes() const;
    /// The kept frame, good until the next call.
    const Bitmap& readPixels();
    /// The next frame is drawn whole.
    void forgetFrame();
    /// The window's pixels may have gone or moved: the next present shows the whole kept frame.
    void forgetWindow() { presenter_.showWhole(); }
    /// After the driver lost what the textures drawn into held: the next frame is drawn whole.
    void forgetTargets();
    /// After a lost context: every page is uploaded again when it is next drawn, and the frame is drawn
    /// whole.
    void forgetUploads();

private:
    /// The quads of the layer that a picture declared, drawn alone from black, as large as the frame, and
    /// what differs in them from the last frame drawn.
    struct Layer {
        /// Null while there is none.
        std::shared_ptr<SDL_Texture> texture;
        /// What the layer was moved from last, which the next move copies it into; null before the first.
        std::shared_ptr<SDL_Texture> movedFrom;
        Damage damage;
        std::size_t batches = 0;
        std::size_t quads = 0;
        /// Where it lay, in output pixels, when it was drawn last, in the picture drawn before, and in the
        /// picture being drawn.
        Point drawnAt;
        Point lastAt;
        Point at;
        /// Whether it lay elsewhere in the picture drawn before than in the one before that.
        bool isMoving = false;
    };

    Size frameSize() const;
    void keepFrame(Size output);
    /// A texture of the output's size to draw into, copied pixel for pixel.
    std::shared_ptr<SDL_Texture> target(Size output, const char* what);
    void keepLayer(std::span<const Painter::Batch> batches, std::size_t layer, Point at, Size output);
    /// Draws again into the layer's texture what changed in it, after moving it by a copy where it moved by
    /// whole pixels. False when there is no layer to copy from in this frame.
    bool drawLayer(std::span<const Painter::Batch> batches);
    /// How far the layer moved by whole pixels since it was drawn, nothing where it is drawn whole; none
    /// where it moved by part of a pixel.
    std::optional<Point> layerMove() const;
    /// Draws each area of what `damage` found into the bound target from the quad that `starts` gives for
    /// it, over what the target holds there; where it gives none, from the first quad, over what they leave
    /// of it cleared.
    void drawAreas(std::span<const Painter::Batch> batches, const Damage& damage,
                   std::span<const std::optional<std::size_t>> starts);
    void clear(const Rect& area);
    /// Clears what the quads leave to show of the area's last pixels.
    void clearUncovered(const Damage& damage, const Rect& area);
    void draw(const Damage& damage, const Painter::Batch& batch, std::size_t index, const Rect& area);
    /// Puts the pixels of `from` in these areas of `to`, moved there by `move`.
    void copyPixels(SDL_Texture* from, SDL_Texture* to, std::span<const Rect> areas, Point move = {});
    std::shared_ptr<SDL_Renderer> renderer_;
    Presenter presenter_;
    Damage damage_;
    Uploader uploader_;
    /// The last frame drawn, as large as the output.
    std::shared_ptr<SDL_Texture> frame_;
    Layer layer_;
    bool hasChange_ = false;
    double redrawn_ = 0;
    double pixelsDrawn_ = 0;
    std::vector<int> indices_;
    std::vector<Rect> pieces_;
    /// For each area of the frame being drawn, the quad that its pass starts from, none for one that is
    /// cleared first; and the areas that start from a copy of the layer.
    std::vector<std::optional<std::size_t>> starts_;
    std::vector<Rect> copied_;
    /// The frame read back last, whose memory the next read reuses.
    Bitmap readBack_;
    /// Reads the bound target straight into memory, or null where the driver offers no such call.
    void (*readTarget_)(int x, int y, int width, int height, unsigned format, unsigned type,
                        void* pixels) = nullptr;
    /// Copies texels of the bound target into the bound texture, or null where the driver offers no such
    /// call.
    void (*copyTexels_)(unsigned target, int level, int toX, int toY, int x, int y, int width,
                        int height) = nullptr;
};

} // namespace tessarune
