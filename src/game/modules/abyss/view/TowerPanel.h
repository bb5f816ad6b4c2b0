#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class GuankaChapterList;
class StaminaLine;
class TowerTiaoPanel;

/// The tower screen: the floors on the left, the chosen floor's points on the right, and the reset button.
class TowerPanel : public BasePanel {
public:
    /// Redraws everything, on the floor that the climb has reached.
    void reset();
    void showChapter(int floor);
    void updateTilil();

protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_tongtianta"; }

private:
    void onResetPressed();
    void askForPaidReset();
    void sendReset();

    StaminaLine* stamina_ = nullptr;
    GuankaChapterList* floorList_ = nullptr;
    TowerTiaoPanel* strip_ = nullptr;
    SingleButton* btnReset_ = nullptr;
    /// In `millis()`.
    std::int64_t lastReset_ = -5000;
};

} // namespace tessarune
