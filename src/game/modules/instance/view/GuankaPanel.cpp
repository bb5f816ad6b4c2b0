/*
 * Joins the tabs, the chapter list and the stage strip into one screen. Setting up or changing the
 * tab rebuilds the list, selects a chapter in it and fills the strip from that selection; the
 * final scrolling follows after a short delay. The current chapter is remembered so that a
 * repeated choice does not redraw the strip. The elite flag is kept outside the panel and decides
 * which set of stages is drawn.
 */
#include "game/modules/instance/view/GuankaPanel.h"

#include "game/global/Kit.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/instance/model/GuanKaModel.h"
#include "game/modules/instance/view/GuankaChapterList.h"
#include "game/modules/instance/view/GuankaTiaoPanel.h"
#include "game/modules/instance/view/StaminaLine.h"

namespace tessarune {

namespace {

/// The frame behind the strip.
constexpr Rect WINDOW{304, 80, 752, 468};
constexpr Rect PANEL_BOX_GRID{8, 23, 22, 26};
constexpr Point STRIP{310, 88};
constexpr Point TABS{800, 32};
constexpr int NORMAL_TAB = 0;
constexpr int ELITE_TAB = 1;
constexpr int ELITE_LEVEL = 40;
constexpr double CHAPTER_SCROLL_STEP = 96;
constexpr int CHAPTERS_BEFORE_SCROLLING = 3;
constexpr Seconds SETTLE = 0.2s;

struct StageTab : Service<StageTab> {
    bool isElite = false;
};

/// The stage of the last battle if it had been passed before; only the first call gives it. One that a
/// refused launch left from the other tab may lie in a closed chapter.
std::shared_ptr<GuankaVo> takeReplayedStage(bool isElite)
{
    LastStageFight& last = dataProxy().model<LastStageFight>();
    // Both values are cleared before anything is tested, so a stage that fails the test below is
    // forgotten too.
    const auto stage =
        dataProxy().guankaModel().getGuanKaVoById(std::exchange(last.currentFightGkForSlide, 0));
    const bool wasPassed = std::exchange(last.currentFightGkStar, 0) > 0;
    return wasPassed && stage && stage->isElite == isElite ? stage : nullptr;
}

} // namespace

void GuankaPanel::setIsCurrentElite(bool isElite)
{
    StageTab::getInstance().isElite = isElite;
}

bool GuankaPanel::isCurrentElite()
{
    return StageTab::getInstance().isElite;
}

void GuankaPanel::initUi()
{
    resources().hold(*this, {"ui_guanka", "equipItem"});
    BasePanel::initUi();
    stamina_ = &add<StaminaLine>();

    chapterList_ = &GuankaChapterList::addTo(*this);
    chapterList_->on(GuankaChapterList::SELECT, *this, [this](int chapter) { showChapter(chapter, false); });

    tabs_ = &place<TabButtonBar>(TABS, "chat_tab_2", "chat_tab_1");
    tabs_->reset({"普通", "精英"});
    tabs_->on(TabButtonBar::CHANGE, *this, [this](int position) { onTabChanged(position); });

    place<ScaleIcon>(WINDOW.origin(), "panel_box", PANEL_BOX_GRID, WINDOW.width, WINDOW.height);
    tiaoPanel = &place<GuankaTiaoPanel>(STRIP);
    registerGuideTarget("BTN_BACK_GUANKA", *btnBack);
}

void GuankaPanel::setup()
{
    BasePanel::setup();
    updateTili();
    // The tab is set from the flag, and `onTabChanged` ignores a tab that agrees with the flag, so
    // the lists are reset by a call of their own.
    tabs_->changeTo(isCurrentElite() ? ELITE_TAB : NORMAL_TAB);
    resetLists();
}

void GuankaPanel::onBtnBackTrig()
{
    // Leaving by this button makes the next opening start on the normal stages.
    setIsCurrentElite(false);
    BasePanel::onBtnBackTrig();
}

void GuankaPanel::updateTili()
{
    stamina_->refresh();
}

void GuankaPanel::onTabChanged(int position)
{
    const bool isElite = position == ELITE_TAB;
    if (isElite && globals().mainRoleLv() < ELITE_LEVEL) {
        // The flag has not been touched yet, so only the tab bar has to be put back.
        tabs_->changeTo(NORMAL_TAB);
        return simpleTip("精英关卡在40级后开放");
    }
    if (isElite != isCurrentElite()) {
        setIsCurrentElite(isElite);
        resetLists();
    }
}

void GuankaPanel::resetLists()
{
    const GuanKaModel& model = dataProxy().guankaModel();
    const int arrivedChapter = model.getCurrentGetedChapter(isCurrentElite());
    chapterList_->update(model.getChapterNameMap(), arrivedChapter);

    // After a stage that had been passed before, the player is taken back to it, and not to the newest.
    const auto replayed = takeReplayedStage(isCurrentElite());
    const int chapter = replayed ? replayed->chapter() : arrivedChapter;
    // No chapter has the number -1, so `showChapter` below redraws even if the same chapter was on
    // show before, as after a change of tab.
    currentChapter_ = -1;
    // Chapters count from 1 and list positions from 0.
    chapterList_->select(chapter - 1);
    // The number is read back from the list, which keeps its earlier selection if the position
    // lies outside it. The strip runs to its end only when there is no replayed stage to return
    // to.
    showChapter(chapterList_->getSelectedChapter(), !replayed);
    delayCall(*this, SETTLE, [this, replayed, chapter] {
        if (replayed)
            tiaoPanel->slideToIndex(replayed->index);
        // Chapter 5 scrolls by 96 × (5 - 3) = 192, and chapter 3 by 0.
        chapterList_->scrollTo(CHAPTER_SCROLL_STEP * (chapter - CHAPTERS_BEFORE_SCROLLING));
    });
}

void GuankaPanel::showChapter(int chapter, bool slide)
{
    // The new chapter is stored and compared with the old one in one step. Tapping the chapter
    // already on show thus leaves the strip's position and its open detail alone.
    if (std::exchange(currentChapter_, chapter) == chapter)
        return;
    tiaoPanel->update(chapter, isCurrentElite(), slide);
}

void GuankaPanel::resetCurrentChapterTiaos()
{
    // This goes past `showChapter`, which would drop a request for the same chapter. An open
    // detail is closed by it.
    tiaoPanel->update(currentChapter_, isCurrentElite(), false);
}

void GuankaPanel::indicate(int id)
{
    if (const auto stage = dataProxy().guankaModel().getGuanKaVoById(id)) {
        // The chapter has to be drawn first, because `find` searches only the tiles now on the
        // strip.
        showChapter(stage->chapter(), false);
        tiaoPanel->find(id);
    }
}

} // namespace tessarune
