#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace tessarune {

/// Puts a painter's batches on the GPU, one draw call each.
class Renderer {
public:
    /// Throws `std::runtime_error` when the window gets no GPU renderer.
    explicit Renderer(SDL_Window* window);

    Size outputSize() const;
    /// Decodes and uploads the pages that the GPU lacks; `render` begins with this.
    void uploadPages(std::span<const Painter::Batch> batches);
    /// Whether rendering these, once their pages are uploaded, gives another picture than at the last call.
    bool takeChange(std::span<const Painter::Batch> batches);
    void render(std::span<const Painter::Batch> batches);
    void present();
    /// What `render` has drawn since the last `present`.
    Bitmap readPixels() const;
    /// After a lost context: every page is uploaded again when it is next drawn.
    void forgetUploads();

private:
    /// A batch that does not keep its page alive. A new page at an old address is told by its upload.
    struct SeenBatch {
        const TexturePage* page;
        Rect clip;
        std::vector<Painter::Vertex> vertices;
    };

    void upload(TexturePage& page, const Bitmap& bitmap);
    void refresh(TexturePage& page);
    void draw(const Painter::Batch& batch);

    std::shared_ptr<SDL_Renderer> renderer_;
    /// Pages hold a weak pointer to this for as long as their upload is good.
    std::shared_ptr<void> context_;
    std::vector<int> indices_;
    std::vector<SeenBatch> seen_;
    bool hasUploaded_ = false;
};

} // namespace tessarune
