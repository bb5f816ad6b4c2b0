#pragma once

#include "platform/display/Painter.h"

#include <array>
#include <limits>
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
    static constexpr std::size_t ALL = std::numeric_limits<std::size_t>::max();

    /// Compares a picture with the one last drawn, and replaces what an earlier call found.
    void compare(std::span<const Painter::Batch> batches, Size output);
    /// Texels that a page has changed on the GPU, or none for the whole page; until the next picture is
    /// drawn, the quads that show them are drawn again.
    void changePage(const TexturePage& page, const std::optional<Rect>& texels);
    /// The next picture is drawn whole.
    void changeAll()
    {
        isWhole_ = true;
        remembered_.clear();
    }
    /// The compared picture is on the output now.
    void drawn();

    /// What `compare` found: disjoint rectangles within the output, none when nothing changed.
    const std::vector<Rect>& areas() const { return areas_; }
    /// The share of the output that they cover, from 0 to 1.
    double share() const;
    std::size_t batchCount() const { return batchBounds_.size(); }
    /// The whole pixels that the compared batch's clip lets through, within the output.
    const Rect& scissor(std::size_t batch) const { return batchScissors_[batch]; }
    /// The last of the compared quads, counted over all batches and before `before`, that covers all of
    /// `area` opaquely: none before it shows there. None when no quad does.
    std::optional<std::size_t> coverOf(const Rect& area, std::size_t before = ALL) const;
    /// Adds to `pieces` the parts of `area` that none of the compared quads before `before` covers opaquely,
    /// at most a few.
    void uncovered(const Rect& area, std::size_t before, std::vector<Rect>& pieces) const;
    /// The corners of the compared batch's quads that show in `area`, of those counted from `from` on and
    /// before `to`, as indices for drawing triangles: a quad whose pixels there a later quad before `to`
    /// covers is left out. False when none does.
    bool quadsIn(std::size_t batch, const Rect& area, std::size_t from, std::size_t to,
                 std::vector<int>& indices) const;
    /// How many of the compared quads, counted from the first, leave the pixels that those of the picture
    /// last drawn left: each is the quad drawn then, in the same place and showing the same texels, or one
    /// that a later quad of them hides in both. None when the output's size changed.
    std::size_t sameQuads() const { return sameQuads_; }
    /// How many of the compared quads, counted from the first, are those of the picture last drawn, each
    /// moved by `move()`, a whole number of output pixels other than none: the same page, texels, colours and
    /// clip, and every corner moved by exactly as much. None when the output's size changed.
    std::size_t movedQuads() const { return movedQuads_; }
    const Point& move() const { return move_; }
    /// Adds to `strips` the pixels where the first `quads` of the compared ones, moved, do not show what
    /// they showed before the move: the output and each of their batches' clips, less themselves moved.
    void movedStrips(std::size_t quads, std::vector<Rect>& strips) const
    {
        movedStrips(quads, move_, strips);
    }
    /// The same for quads that have moved by `move` in all since a picture was drawn, each frame's moves
    /// added up, their clips staying.
    void movedStrips(std::size_t quads, Point move, std::vector<Rect>& strips) const;
    /// Whether the compared picture is drawn whole.
    bool isWhole() const { return isWhole_ || output_ != drawnOutput_; }
    /// Remembers the first `count` quads of the picture last drawn, in place of those remembered before, cut
    /// short before the first that shows texels changed since it was drawn.
    void rememberDrawn(std::size_t count);
    /// How many of the compared quads, counted from the first, are those remembered, in the same order and
    /// showing the same texels as they did then.
    std::size_t sameAsRemembered() const;
    /// The most of the first quads, at most `quads`, that leave the pixels that those of the picture last
    /// drawn left.
    std::size_t sameQuadsWithin(std::size_t quads) const;
    /// The whole pixels that the compared quad, counted over all batches, may touch.
    const Rect& bounds(std::size_t quad) const { return next_[quad].bounds; }
    /// What drawing the compared quads counted from `from` on and before `to` costs in `area`, in pixels: as
    /// `quadsIn` leaves them out, a quad that a later one before `to` covers there costs nothing.
    double drawingCost(const Rect& area, std::size_t from, std::size_t to) const;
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
        /// The whole pixels that it surely covers, when it is opaque and upright.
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

    /// A quad among the same ones that differs, and the later one that hides it in both pictures.
    struct HiddenChange {
        std::size_t quad;
        std::size_t cover;
    };

    void takeQuads(std::span<const Painter::Batch> batches);
    void pairQuads(Pair from, Pair to, int depth);
    std::vector<Pair> anchors(Pair from, Pair to);
    bool showsChangedTexels(const Quad& quad) const;
    static bool isOpaqueQuad(const Quad& quad);
    /// Whether a later quad, before `before`, covers all of these pixels.
    bool isHidden(std::size_t quad, const Rect& pixels, std::size_t before) const;
    bool isSameQuad(std::size_t quad) const;
    std::size_t countSameQuads();
    void countMovedQuads();
    /// Whether no pixel that the quad touches has its centre on the edge between two of its texels.
    bool isClearOfTexelEdges(const Quad& quad) const;
    /// The first later quad, the same in both pictures, that covers opaquely all that this one touches in
    /// each; the quad itself where it touches nothing in either.
    std::optional<std::size_t> sharedCoverOf(std::size_t quad) const;
    void markShown(const std::vector<Quad>& picture, const std::vector<std::size_t>& covers,
                   std::size_t quad);
    void mark(const Rect& area);
    void takeIn(Rect area);
    double passCost(const Rect& area) const;
    void joinPasses();

    std::vector<Quad> drawn_;
    std::vector<Quad> next_;
    /// Cut short before the first whose texels change since.
    std::vector<Quad> remembered_;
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
    std::size_t sameQuads_ = 0;
    std::size_t movedQuads_ = 0;
    Point move_;
    std::vector<HiddenChange> hiddenChanges_;
    bool isWhole_ = true;
};

} // namespace tessarune
