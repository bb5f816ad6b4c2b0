#pragma once

#include "game/global/ui/PopBlackPanel.h"

#include <string>

namespace tessarune {

class ScrollPanel;

/// Chooses the piece that a refinement eats.
class EquipForSelectPanel : public PopBlackPanel {
public:
    /// The uid of the piece that was tapped.
    static constexpr Event<std::string> SELECT{"select"};

    EquipForSelectPanel();

    /// Lists the pieces of a model, except the one being refined.
    void show(int selectTemplateId, const std::string& escapUuid);

private:
    ScrollPanel* list_;
};

} // namespace tessarune
