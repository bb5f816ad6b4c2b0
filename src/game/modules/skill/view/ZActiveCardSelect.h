#pragma once

#include "game/modules/skill/view/CardPopPanel.h"

#include <string>

namespace tessarune {

/// Chooses the main role's active skill card, or takes it off.
class ZActiveCardSelect : public CardPopPanel {
public:
    /// `cardUid` is that of the card in the slot, or empty.
    void show(const std::string& cardUid, const std::string& roleUid, int pos);
};

} // namespace tessarune
