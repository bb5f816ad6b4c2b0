#pragma once

#include "game/modules/skill/view/CardPopPanel.h"

#include <string>

namespace tessarune {

/// Chooses the fate card for one slot of a hero, or empties the slot.
class ZSkillCardSelectPanel : public CardPopPanel {
public:
    /// `cardUid` and `repelTag` are those of the card in the slot: empty and 0 when there is none.
    void show(const std::string& cardUid, const std::string& heroUid, int pos, int repelTag);
};

} // namespace tessarune
