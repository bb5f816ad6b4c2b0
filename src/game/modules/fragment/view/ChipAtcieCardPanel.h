#pragma once

#include "game/modules/skill/view/CardPopPanel.h"

namespace tessarune {

class ScrollPanel;

/// The fragments of active skill cards, to combine.
class ChipAtcieCardPanel : public CardPopPanel {
public:
    void updateChips();

protected:
    void initUi() override;

private:
    ScrollPanel* list_ = nullptr;
};

} // namespace tessarune
