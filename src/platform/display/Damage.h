#pragma once

#include "platform/display/Painter.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace tessarune {

/// What differs between the picture last drawn and the next one, as a few rectangles of whole output pixels.
///
/// A picture is its quads in the order that they are drawn. The quads that both pictures have, in the same
/// order, are paired; each of the others, on either side, marks the pixels that it touches, and so does a
/// paired quad whose texels have changed. A pixel that nothing marks has the same quads over it, in the same
/// order and with the same texels, in both pictures, and so the same colour.
///
/// A quad that is opaque wherever it is drawn is drawn without blending, so that a pixel that it covers
/// shows only it and what comes after it. What lies under such a quad, in the same picture, marks nothing
/// there: either that quad is marked itself, or it is paired and shows the same texels in both pictures, so
/// that the pixel shows the same quads from it on.
class Damage {
public:
    /// Compares a picture with the one last drawn, and replaces what an earlier call found. Where the pixels
    /// of the one last drawn have since been `moved`, by whole pixels, it is compared as it lies now.
    void compare(std::span<const Painter::Batch> batches, Size output, Point moved = {});
    /// Texels that a page has changed on the GPU, or none for the whole page; until the next picture is
    /// drawn, the quads that show them are drawn again.
    void changePage(const TexturePage& page, const std::optional<Rect>& texels);
    /// The next picture is drawn whole.
    void changeAll() { isWhole_ = true; }
    /// The compared picture is on the output now.
    void drawn();

    /// What `compare` found: disjoint rectangles within the output, none when nothing changed.
    const std::vector<Rect>& areas() const { return areas_; }
    /// The share of the output that they cover, from 0 to 1.
    double share() const;
    std::size_t batchCount() const { return batchBounds_.size(); }
    /// The whole pixels that the compared batch's clip lets through, within the output.
    const Rect& scissor(std::size_t batch) const { return batchScissors_[batch]; }
    /// The last of the compared quads, counted over all batches, that covers all of `area` opaquely: none
    /// before it shows there. None when no quad does.
    std::optional<std::size_t> coverOf(const Rect& area) const;
    /// Adds to `pieces` the parts of `area` that none of the compared quads covers opaquely, at most a few.
    void uncovered(const Rect& area, std::vector<Rect>& pieces) const;
    /// The corners of the compared batch's quads that show in `area`, of those counted from `from` on, as
    /// indices for drawing triangles: a quad whose pixels there a later quad covers is left out. False when
    /// none does.
    bool quadsIn(std::size_t batch, const Rect& area, std::size_t from, std::vector<int>& indices) const;
    /// Whether the compared picture is drawn whole.
    bool isWhole() const { return isWhole_ || output_ != drawnOutput_; }
    /// Whether the batch's quad, counted within it, is opaque wherever it is drawn.
    bool isOpaque(std::size_t batch, std::size_t quad) const
    {
        return next_[batchStarts_[batch] + quad].isOpaque;
    }

private:
    struct Quad {
        const TexturePage* page;
        Rect clip;
        std::array<Painter::Vertex, 4> corners;
        std::size_t hash;
        /// The whole pixels that it may touch.
        Rect bounds;
        bool isOpaque;
        /// The whole pixels that it surely hides, those of the opaque part that its picture tells.
        Rect cover;

        bool operator==(const Quad& other) const
        {
            return hash == other.hash && page == other.page && clip == other.clip && corners == other.corners;
        }
    };

    struct Sighting {
        int before = 0;
        int after = 0;
        std::size_t at = 0;
    };

    struct Pair {
        std::size_t before;
        std::size_t after;
    };

    void takeQuads(std::span<const Painter::Batch> batches);
    void pairQuads(Pair from, Pair to, int depth);
    std::vector<Pair> anchors(Pair from, Pair to);
    bool showsChangedTexels(const Quad& quad) const;
    /// Whether a later quad covers all of these pixels.
    bool isHidden(std::size_t quad, const Rect& pixels) const;
    void moveDrawn(Point moved);
    /// Whether no pixel that the quad touches has its centre on the edge between two of its texels.
    bool isClearOfTexelEdges(const Quad& quad) const;
    void markShown(const std::vector<Quad>& picture, const std::vector<std::size_t>& covers,
                   std::size_t quad);
    void mark(const Rect& area);
    void takeIn(Rect area);
    double passCost(const Rect& area) const;
    void joinPasses();

    std::vector<Quad> drawn_;
    std::vector<Quad> next_;
    std::vector<bool> drawnPaired_;
    std::vector<bool> nextPaired_;
    /// Where each batch's quads begin in `next_`, and one more for the end.
    std::vector<std::size_t> batchStarts_;
    std::vector<Rect> batchBounds_;
    std::vector<Rect> batchScissors_;
    /// The quads of each picture that cover pixels, in drawing order.
    std::vector<std::size_t> drawnCovers_;
    std::vector<std::size_t> nextCovers_;
    std::vector<Rect> pieces_;
    std::vector<Rect> uncovered_;
    std::unordered_map<const TexturePage*, std::optional<Rect>> changedPages_;
    std::unordered_map<std::size_t, Sighting> sightings_;
    std::vector<Rect> areas_;
    Size output_;
    Size drawnOutput_;
    bool isWhole_ = true;
};

} // namespace tessarune
