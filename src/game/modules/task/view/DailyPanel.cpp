/*
 * Switches between the four activity tabs and keeps the content of each. A tap on a tab button
 * leads to select, which swaps the content under contentArea_, moves the glow and refreshes the
 * title; makeContent builds a tab's content the first time it is needed. initUi must have run
 * before select or showBadges, as both use the buttons it makes.
 */
#include "game/modules/task/view/DailyPanel.h"

#include "game/global/Kit.h"
#include "game/global/ui/SceneWindow.h"
#include "game/modules/mainui/model/FunLevelUtil.h"
#include "game/modules/task/model/BountyModel.h"
#include "game/modules/task/view/BountyPanel.h"
#include "game/modules/task/view/DailyDescs.h"
#include "game/modules/yuepao/model/YuePaoModel.h"

namespace tessarune {

namespace {

constexpr Rect WINDOW{30, 62, 1006, 488};
constexpr Point FIRST_TAB{140, 552};
constexpr double TAB_STEP = 116;
// The escort's description in DailyDescs.cpp states this number in words.
constexpr int ESCORTS_A_DAY = 3;

struct TabLook {
    const char* button;
    /// The key of its level gate, if it has one.
    const char* gate;
};

// Indexed by Tab, so the rows must keep the order of the enum. The same value sets the button's
// place: BOX_FIGHT, 3, stands at x 140 + 3 * 116 = 488.
constexpr TabLook TABS[] = {{"btnsub_husong", FunLevelUtil::FUN_YUNBIAO},
                            {"btnsub_xuan", FunLevelUtil::FUN_XUANSHANGLING},
                            {"btnsub_boss", nullptr},
                            {"btnsub_baoxiang", nullptr}};

void showBadge(SingleButton& button, int count)
{
    if (count > 0)
        button.showSmallBallTip(count);
    else
        button.hideSmallBallTip();
}

} // namespace

void DailyPanel::initUi()
{
    resources().hold(*this, "ui_daily");
    BasePanel::initUi();
    place<SceneWindow>(WINDOW.origin(), WINDOW.size(), 1);
    contentArea_ = &add();
    glow_ = &add<Icon>("btnsub_guang");
    glow_->setTouchable(false);
    glow_->setVisible(false);
    for (const Tab tab : {ESCORT, BOUNTY, WORLD_BOSS, BOX_FIGHT}) {
        const Point at = FIRST_TAB + Point(TAB_STEP * static_cast<int>(tab), 0);
        buttons_[tab] = &makeIconBtn(*this, at, TABS[tab].button, [this, tab] { select(tab); });
    }
}

std::string DailyPanel::titleTextureStr() const
{
    return selected_ == BOUNTY ? "zi_xuanshangling" : "zi_richang";
}

void DailyPanel::select(Tab tab)
{
    if ((TABS[tab].gate && !FunLevelUtil::isFunOpen(TABS[tab].gate)) || selected_ == tab)
        return;
    // Only taken off the display: contents_ still owns the node, so its state survives. Before the
    // first selection there is nothing to remove.
    if (selected_)
        contents_[*selected_]->removeFromParent();
    // Set before resetTitle, because titleTextureStr chooses the picture by it.
    selected_ = tab;

    glow_->setVisible(true);
    glow_->centerAt(buttons_[tab]->bounds().center());
    if (!contents_[tab])
        contents_[tab] = makeContent(tab);
    contentArea_->addChild(contents_[tab]);
    resetTitle();
    // The offer is requested on every switch to this tab, not just the first; makeContent has set
    // bountyPanel by now.
    if (tab == BOUNTY)
        bountyPanel->reqinfo();
}

std::shared_ptr<Node> DailyPanel::makeContent(Tab tab)
{
    // Stores a plain pointer to the new content in a public member and takes the type to build
    // from that member. Ownership goes to contents_ through the returned pointer.
    const auto remember = []<class Content>(Content*& pointer) {
        auto content = makeNode<Content>();
        pointer = content.get();
        return content;
    };
    switch (tab) {
    case ESCORT:
        return makeNode<DailyYunbiaoDesc>();
    case BOUNTY:
        return remember(bountyPanel);
    case WORLD_BOSS:
        return remember(worldbossDesc);
    default:
        return makeNode<DailyBoxFightDesc>();
    }
}

void DailyPanel::showBadges()
{
    // With 2 escorts used the badge shows 1; with 3 or more the result is not positive and the
    // badge is hidden.
    showBadge(*buttons_[ESCORT], ESCORTS_A_DAY - dataProxy().yuepaoModel().yuepaoNum);
    showBadge(*buttons_[BOUNTY], dataProxy().bountyModel().currentTuneNum);
}

} // namespace tessarune
