#pragma once

#include "platform/display/Node.h"

#include <vector>

namespace tessarune {

/// The five stages of the card hunt, of which the first and the one reached are lit.
class HuntStageRow : public Node {
public:
    /// A lit stage was tapped; they count from 1.
    static constexpr Event<int> HUNT{"hunt"};
    /// The cover of `SUMMON_STAGE` was tapped.
    static constexpr Event<> SUMMON{"summon"};
    static constexpr int SUMMON_STAGE = 4;

    /// Whatever the server says, there are only these five.
    static int clampStage(int stage);
    static std::string_view nameOf(int stage);
    /// In silver.
    static int priceOf(int stage);

    HuntStageRow();

    void showIndex(int currentIndex);
    /// On the display stage.
    Rect buttonBounds(int stage) const;

private:
    struct Stop {
        Node* lit = nullptr;
        /// Null for the first stage.
        Node* cover = nullptr;
        Node* price = nullptr;
    };

    void addStop(int stage);
    void bobMarker();

    std::vector<Stop> stops_;
    Node* marker_ = nullptr;
    double markerStep_ = 0;
    std::int64_t lastStepMillis_ = 0;
};

} // namespace tessarune
