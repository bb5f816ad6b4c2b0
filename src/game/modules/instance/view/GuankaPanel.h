#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class GuankaChapterList;
class GuankaTiaoPanel;
class StaminaLine;
class TabButtonBar;

/// The stage screen: the chapters on the left, the chosen chapter's strip on the right.
class GuankaPanel : public BasePanel {
public:
    /// The tab outlives the screen, so that a battle returns to it.
    static void setIsCurrentElite(bool isElite);
    static bool isCurrentElite();

    /// On an open screen it refreshes everything.
    void setup() override;
    void updateTili();
    /// Redraws the strip where it stands.
    void resetCurrentChapterTiaos();
    /// Shows the stage's chapter, on the present tab, and lights the stage.
    void indicate(int id);

    GuankaTiaoPanel* tiaoPanel = nullptr;

protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_guanka"; }
    void onBtnBackTrig() override;

private:
    void onTabChanged(int position);
    void resetLists();
    void showChapter(int chapter, bool slide);

    StaminaLine* stamina_ = nullptr;
    TabButtonBar* tabs_ = nullptr;
    GuankaChapterList* chapterList_ = nullptr;
    int currentChapter_ = -1;
};

} // namespace tessarune
