#pragma once

#include "game/modules/reward/view/RewardOverlay.h"

namespace tessarune {

struct DrawnSouls;

/// Presents the souls of a draw for a second, and closes by itself.
class DrawSoulResult : public RewardOverlay {
public:
    /// The entries worth showing: those of a known kind with a count above 0.
    static std::vector<RewardEntry> entriesOf(const std::vector<DrawnSouls>& souls);

    void setup(const std::vector<RewardEntry>& entries);

protected:
    Node& layer() const override;
    void onPresented() override;
};

} // namespace tessarune
