#pragma once

#include "game/global/ui/ScrollPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace tessarune {

class EquipTiao;
class MenuPanel;
class SkillVo;

/// The strip of equipment rows, with the menu that opens beside one of them.
class EquipTiaoPanel : public ScrollPanel {
public:
    /// In select mode: the uid of the piece that was tapped.
    static constexpr Event<std::string> SELECT{"select"};

    EquipTiaoPanel();

    /// Lists a kind of equipment, marking the piece `targetEquipId`. Returns the number of rows.
    int show(int kind, const std::string& targetEquipId, bool isForSelect);
    /// Redraws one piece where it stands.
    void resetTiaoById(const std::string& uid);

private:
    EquipTiao& rowAt(int index);
    void onRowTapped(int index);
    void handleMenu(const std::shared_ptr<SkillVo>& piece, int index);
    void arrangeRows();
    void revealMenu();

    /// Kept for the next listing; only the first `shownRows_` are on the strip.
    std::vector<std::shared_ptr<EquipTiao>> tiaoArr;
    int shownRows_ = 0;
    std::shared_ptr<MenuPanel> menu_;
    int currentIndex = 0;
    bool isForSelect_ = false;
    std::string targetEquipId_;
};

} // namespace tessarune
