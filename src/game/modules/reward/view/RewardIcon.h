#pragma once

#include "game/global/ui/Icon.h"

namespace tessarune {

struct RewardEntry;

/// The picture of a reward, at most as large as an item's; it holds its own atlas.
class RewardIcon : public Icon {
public:
    static constexpr double SIZE = 88;

    explicit RewardIcon(const RewardEntry& entry);
};

/// A reward's picture with a text centred `gap` under its lower edge. Its origin is the middle of the
/// picture.
class LabelledReward : public Node {
public:
    struct Look {
        int fontSize = 22;
        double gap = 2;
        double width = 156;
    };

    LabelledReward(const RewardEntry& entry, std::string label, const Look& look);

    /// As drawn: a currency's picture is smaller than an item's.
    Size pictureSize() const { return pictureSize_; }

private:
    Size pictureSize_;
};

} // namespace tessarune
