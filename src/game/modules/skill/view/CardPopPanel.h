#pragma once

#include "game/global/ui/BasePanel.h"

#include <string>

namespace tessarune {

/// The base of the full screens that lie on the pop-up layer, over a card screen.
class CardPopPanel : public BasePanel {
protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_kapai"; }
    Node& layer() const override;

    /// "卸下" at the bottom right, which takes that card off and closes the panel; none without a uid.
    void addTakeOffButton(const std::string& cardUid);
};

} // namespace tessarune
