#pragma once

#include "game/global/ui/BasePanel.h"

#include <string>

namespace tessarune {

class ScrollPanel;

/// The equipment fragments that the player owns, over the equipment screen.
class EquipChipPanel : public BasePanel {
public:
    void updateCards();

protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_equip"; }
    Node& layer() const override;

private:
    ScrollPanel* list_ = nullptr;
};

} // namespace tessarune
