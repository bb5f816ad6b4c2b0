#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Damage.h"
#include "platform/display/Opacity.h"
#include "platform/display/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace tessarune {

/// Puts a painter's batches on the GPU, one draw call each. It keeps the last frame in a texture of the
/// output's size and draws in it only what has changed since; presenting copies it to the window.
///
/// Where the first quads of frame after frame stay the same, and only those above them change, it also keeps
/// those first quads drawn alone, as the layers under the frame: a place drawn again starts from a copy of
/// them, and draws only the quads above. Where more of the first quads stay the same since, they are kept
/// over a copy of those layers, which stay under them.
class Renderer {
public:
    /// Throws `std::runtime_error` when the window gets no GPU renderer.
    explicit Renderer(SDL_Window* window);

    Size outputSize() const;
    /// Decodes and uploads the pages that the GPU lacks; `takeChange` must follow.
    void uploadPages(std::span<const Painter::Batch> batches);
    /// Finds where these, once their pages are uploaded, differ from the frame last drawn. False when
    /// they do nowhere.
    bool takeChange(std::span<const Painter::Batch> batches);
    /// Draws the places that `takeChange` found, with the batches that it was given, into the kept frame.
    void render(std::span<const Painter::Batch> batches);
    /// The share of the output that the last `render` drew, from 0 to 1.
    double redrawn() const { return redrawn_; }
    /// Shows the kept frame in the window.
    void present();
    /// The GPU memory of the kept frame and of the layers kept under it.
    std::size_t frameBytes() const;
    /// The kept frame, good until the next call.
    const Bitmap& readPixels();
    /// The next frame is drawn whole.
    void forgetFrame();
    /// After a lost context: every page is uploaded again when it is next drawn, and the frame is drawn
    /// whole.
    void forgetUploads();

private:
    /// The first `quads` quads of the frames since they were kept, drawn alone from black, as large as the
    /// frame.
    struct Layers {
        /// Null, with no quads, when there are none.
        std::shared_ptr<SDL_Texture> texture;
        /// What OpenGL calls it, or 0.
        unsigned name = 0;
        std::size_t quads = 0;
    };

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
    bool areLayersWorthKeeping(std::size_t kept, std::size_t quads) const;
    void keepLayers(std::span<const Painter::Batch> batches, std::size_t quads);
    /// The first quads drawn alone, over a copy of `under`, which holds fewer.
    Layers drawLayers(std::span<const Painter::Batch> batches, const Layers& under, std::size_t quads);
    /// Puts the layers' pixels in the area of the texture drawn into, whose name is `target`.
    void copyPixels(const Layers& layers, unsigned target, const Rect& area);
    /// OpenGL's name for the texture, or 0 where texels are not copied between textures directly.
    unsigned textureName(SDL_Texture* texture) const;

    /// The layers under a frame are kept only once its first quads have stayed the same in this many frames
    /// drawn in a row, this one included.
    static constexpr std::size_t STEADY_FRAMES = 3;

    std::shared_ptr<SDL_Renderer> renderer_;
    /// Pages hold a weak pointer to this for as long as their upload is good.
    std::shared_ptr<void> context_;
    /// The last frame drawn, as large as the output.
    std::shared_ptr<SDL_Texture> frame_;
    Layers layers_;
    /// The layers that `layers_` were drawn from, which hold fewer quads; none when `layers_` were not.
    Layers lowerLayers_;
    /// How many of the first quads stayed the same in each of the frames drawn before this one, the latest
    /// first.
    std::array<std::size_t, STEADY_FRAMES - 1> samesBefore_{};
    Damage damage_;
    bool hasChange_ = false;
    double redrawn_ = 0;
    std::vector<int> indices_;
    std::vector<Rect> pieces_;
    /// The frame read back last, whose memory the next read reuses.
    Bitmap readBack_;
    /// Reads the bound target straight into memory, or null where the driver offers no such call.
    void (*readTarget_)(int x, int y, int width, int height, unsigned format, unsigned type,
                        void* pixels) = nullptr;
    /// Copies texels between textures, or null where the driver offers no such call; with what asks for
    /// the bound texture, and the name of the frame's.
    void (*copyTexels_)(unsigned source, unsigned sourceKind, int sourceLevel, int sourceX, int sourceY,
                        int sourceZ, unsigned target, unsigned targetKind, int targetLevel, int targetX,
                        int targetY, int targetZ, int width, int height, int depth) = nullptr;
    void (*boundTexture_)(unsigned what, int* value) = nullptr;
    unsigned frameName_ = 0;
};

} // namespace tessarune
