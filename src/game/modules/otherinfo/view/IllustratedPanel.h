#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class IllustratedGrid;
class IllustratedPanelHero;
class ScrollPanel;
class TextField;

/// The handbook (`tujian`): the heroes, equipment and fate cards that the game has, owned or not.
class IllustratedPanel : public BasePanel {
public:
    void showHeros(int camp = 1);

protected:
    std::string titleTextureStr() const override { return "zi_tujian"; }
    void initUi() override;

private:
    void buildCampControls();
    void showTab(int position);
    void showGrid(IllustratedGrid& grid, const Rect& area);

    ScrollPanel* scroller_ = nullptr;
    Node* campControls_ = nullptr;
    TextField* campLabel_ = nullptr;
    // Each is made when its tab is first shown.
    std::shared_ptr<IllustratedPanelHero> heroes_;
    std::shared_ptr<IllustratedGrid> equipment_;
    std::shared_ptr<IllustratedGrid> cards_;
    IllustratedGrid* shown_ = nullptr;
};

} // namespace tessarune
