#pragma once

#include "game/global/ui/BasePanel.h"
#include "game/modules/bath/model/BathModel.h"

namespace tessarune {

class GuajiCell;
class ScrollPanel;
class TabButtonBar;
class TextTiao;

/// The silver pools of the idle slots, where the player takes a seat, challenges for one, or quits.
class GuajiPanel : public BasePanel {
public:
    /// Draws all slots anew.
    void update();
    void updateCell(const std::string& uuid);
    /// Only the times and the yield so far.
    void updateCellTime();

protected:
    std::string titleTextureStr() const override { return "zi_guaji"; }
    void initUi() override;

private:
    void addGrid();
    void addFooter();
    void findOwnSlot();
    void updateOwnFields();

    void onGridTapped(const Touch& touch);
    void askToSit(const std::string& uuid);
    void askToChallenge(const BathCellVo& slot);
    void challenge(const std::string& uuid) const;
    void askToQuit();
    void askForProtection() const;

    TabButtonBar* tabs_ = nullptr;
    ScrollPanel* grid_ = nullptr;
    std::map<std::string, GuajiCell*> cells_;
    /// It may be of a type that has no cell.
    std::optional<BathCellVo> ownSlot_;
    TextTiao* elapsed_ = nullptr;
    TextTiao* yield_ = nullptr;
};

} // namespace tessarune
