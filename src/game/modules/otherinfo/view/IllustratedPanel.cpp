/*
 * Shows the handbook's three tabs in one shared scroller. A tab change goes to showTab, which
 * makes that tab's grid if it is not there yet and passes it to showGrid to be swapped in. The
 * scroller hands its taps to the grid on show, and the camp buttons refill the hero grid in place.
 */
#include "game/modules/otherinfo/view/IllustratedPanel.h"

#include "game/global/Kit.h"
#include "game/global/ui/SceneWindow.h"
#include "game/modules/otherinfo/view/IllustratedGrids.h"

namespace tessarune {

namespace {

constexpr Point TABS{36, 55};
constexpr Rect WINDOW{23, 104, 1020, 450};
constexpr Rect CAMP_LABEL{40, 116, 180, 38};
constexpr Rect HERO_AREA{40, 166, 992, 382};
constexpr Rect EQUIPMENT_AREA{27, 140, 1005, 408};
constexpr Rect CARD_AREA{37, 122, 995, 426};
constexpr Point FIRST_CAMP_BUTTON{317, 557};
constexpr double CAMP_BUTTON_PITCH = 120;

// The order matters: the button at index i opens camp i + 1, so the first picture stands for camp
// 1. The buttons stand at x 317, 437, 557 and 677.
constexpr const char* CAMP_PICTURES[] = {"camp_xizhou", "camp_yishang", "camp_qunxian", "camp_luanru"};

// The values are tab positions and follow the order of the labels given to the tab bar.
enum Tab { HEROES, EQUIPMENT, FATE_CARDS };

} // namespace

void IllustratedPanel::initUi()
{
    resources().hold(*this, "ui_illustrated");
    BasePanel::initUi();
    place<SceneWindow>(WINDOW.origin(), WINDOW.size(), 0);
    scroller_ = &add<ScrollPanel>(ScrollPanel::VERTICAL_ONLY, WINDOW.width, WINDOW.height, true);
    scroller_->setEndPadding(12);
    scroller_->on(ScrollPanel::TRIGGERED, *this,
                  [this](const Touch& touch) { shown_->tapAt(touch.position); });
    buildCampControls();

    auto& tabs = place<TabButtonBar>(TABS, "chat_tab_2", "chat_tab_1");
    tabs.on(TabButtonBar::CHANGE, *this, [this](int position) { showTab(position); });
    tabs.reset({"武将", "装备", "命格卡"});
}

void IllustratedPanel::buildCampControls()
{
    campControls_ = &add();
    campLabel_ = &createTf(*campControls_, CAMP_LABEL, "", {.size = 24, .hAlign = HAlign::Left});
    for (int index = 0; index < std::ssize(CAMP_PICTURES); ++index)
        makeIconBtn(*campControls_, FIRST_CAMP_BUTTON + Point(CAMP_BUTTON_PITCH * index, 0),
                    CAMP_PICTURES[index], [this, index] { showHeros(index + 1); });
}

void IllustratedPanel::showTab(int position)
{
    campControls_->setVisible(position == HEROES);
    if (position == HEROES) {
        // Comes before showGrid because it makes heroes_. Called without a camp, it also puts the
        // tab back to camp 1 on each return.
        showHeros();
        return showGrid(*heroes_, HERO_AREA);
    }

    if (position == EQUIPMENT) {
        if (!equipment_)
            equipment_ = makeNode<IllustratedPanelEquip>();
        showGrid(*equipment_, EQUIPMENT_AREA);
    } else {
        if (!cards_)
            cards_ = makeNode<IllustratedPanelCard>(Constants::CARD_MINGGE);
        showGrid(*cards_, CARD_AREA);
    }
}

// Changes the heroes and the label but not the tab or the scroll position. The label has to exist,
// so initUi must have run.
void IllustratedPanel::showHeros(int camp)
{
    if (!heroes_)
        heroes_ = makeNode<IllustratedPanelHero>();
    heroes_->showCamp(camp);
    campLabel_->setText("阵营：" + Constants::getCamp(camp));
}

void IllustratedPanel::showGrid(IllustratedGrid& grid, const Rect& area)
{
    // Only taken out of the scroller: the panel's shared pointers keep the grid for the next time
    // its tab is chosen.
    if (shown_)
        shown_->removeFromParent();
    shown_ = &grid;
    scroller_->stopScrolling();
    scroller_->setPosition(area.origin());
    scroller_->setSize(area.width, area.height);
    scroller_->addChild(grid);
    scroller_->scrollTo(0);
}

} // namespace tessarune
