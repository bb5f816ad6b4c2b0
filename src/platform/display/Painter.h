#pragma once

#include "platform/display/Texture.h"

#include <optional>
#include <span>
#include <vector>

namespace tessarune {

/// Turns a walk of the display list into batches of quads for the renderer. A quad joins an earlier
/// batch of its texture whenever nothing drawn since overlaps it, so pictures and texts may alternate.
class Painter {
public:
    struct Vertex {
        float x;
        float y;
        std::uint8_t color[4];
        float u;
        float v;

        bool operator==(const Vertex&) const = default;
    };

    struct Batch {
        /// Null for plain colour.
        std::shared_ptr<TexturePage> page;
        Rect clip;
        Rect bounds;
        /// Four for each quad, clockwise from its top left.
        std::vector<Vertex> vertices;
        /// For each quad, the output pixels, not yet rounded, that it hides: those that the opaque part of
        /// its picture covers (all of it for a plain colour), where the quad is upright and at full
        /// strength; else none.
        std::vector<Rect> covers;
        /// For each quad, whether it is opaque wherever it is drawn, and so is drawn without blending.
        std::vector<bool> opaque;
    };

    struct State {
        /// From the space being drawn to the output's pixels.
        Transform transform;
        double alpha = 1;
        Rect clip;
    };

    /// Starts a picture; `deviceToOutput` maps the device screen onto the output's pixels.
    void begin(Size output, const Transform& deviceToOutput = {});
    std::span<const Batch> batches() const { return {batches_.data(), used_}; }
    /// How many of the first batches hold the layer that the picture declared, none where it did not.
    std::size_t layer() const { return layer_; }
    /// Where the declared layer lies, in output pixels.
    Point layerAt() const { return layerAt_; }

    const State& state() const { return state_; }
    /// Steps into a child's space. False when its clip leaves nothing to see.
    bool enter(const Transform& transform, double alpha, const std::optional<Rect>& clip);
    void restore(const State& state) { state_ = state; }

    /// Output pixels per unit of the space being drawn.
    double pixelScale() const;
    /// Whether any of `area` would be seen.
    bool sees(const Rect& area) const { return state_.clip.intersects(state_.transform.apply(area)); }

    /// Declares what has been drawn so far a layer that stays while what is drawn above it changes, as a
    /// battle's field does under its fighters: the renderer keeps it drawn alone. `at` is where it lies, in
    /// output pixels: a layer that lies elsewhere by whole pixels than in the last picture, as a scrolling
    /// road does, has moved there whole. Nothing drawn later joins its batches. The last declared in a
    /// picture holds.
    void endLayer(Point at);
    /// Announces black over `area`, at the present alpha. If that lies over all that has been drawn, which
    /// is then darkened as blending the black over it would, it need not be drawn: true.
    bool darken(const Rect& area);

    void fill(const Rect& area, Rgb color, double alpha = 1);
    /// Stretches the texture's canvas over `area`.
    void draw(const Texture& texture, const Rect& area, Rgb tint = WHITE);
    /// Stretches `part` of the texture's canvas, in points, over `area`.
    void drawPart(const Texture& texture, const Rect& part, const Rect& area, Rgb tint = WHITE);
    /// Stretches `pixels` of a page over `area`; `opaque` are those of the page that are wholly opaque, where
    /// its picture tells them. A batch that the opaque part hides wholly is dropped.
    void drawPixels(const std::shared_ptr<TexturePage>& page, const Rect& pixels, const Rect& area,
                    Rgb tint = WHITE, double alpha = 1, const Rect& opaque = {});

private:
    void dropBatches();
    void dropHidden(const Rect& cover);
    Rect coverOf(const TexturePage* page, const Rect& pixels, const Rect& area, const Rect& opaque) const;
    Batch& batchFor(const std::shared_ptr<TexturePage>& page, const Rect& bounds);

    State state_;
    /// Batches beyond `used_` only keep their memory for the next picture.
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
    std::size_t layer_ = 0;
    Point layerAt_;
};

/// The whole output pixels that a quad within `area` may touch.
Rect touchedPixels(const Rect& area);
/// The whole output pixels whose centres lie inside `area`, by more than the rasteriser's rounding of
/// corners: those that an upright quad over it surely covers.
Rect coveredPixels(const Rect& area);

} // namespace tessarune
