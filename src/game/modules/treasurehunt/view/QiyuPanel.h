#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class SimpleProgressBar;
class TextField;
class TextTiao;

/// The exploration screen: the purses, what can be found, the charges, and the two ways to spend them.
class QiyuPanel : public BasePanel {
public:
    void setup() override;

    /// The level, the experience and the purses.
    void updateInfo();
    /// The charges, their clock and the explore button's light.
    void updateStateShow();

    /// While an outcome is on screen the player can neither explore nor leave.
    void setIsCanTrig(bool isCanTrig);
    void stopYijian();
    void continueTrigYijian();

protected:
    std::string titleTextureStr() const override { return "zi_qiyu"; }
    void initUi() override;

private:
    void addInfoStrip();
    void addRewardStrip();
    void addButtons();
    void addCounters();
    void updateClock();

    void onExploreTapped();
    void onAutomaticTapped();
    void explore();
    void offerCharges();

    bool isCanTrig_ = true;
    /// The `millis()` of the last tap that explored; 0, the runtime's start, before the first.
    std::int64_t lastTap_ = 0;
    Handle clockTicking_;

    TextField* level_ = nullptr;
    SimpleProgressBar* expBar_ = nullptr;
    TextField* exp_ = nullptr;
    /// Gold, silver, stamina and reputation.
    std::vector<TextField*> purses_;
    SingleButton* exploreButton_ = nullptr;
    TextTiao* charges_ = nullptr;
    TextTiao* clock_ = nullptr;
};

} // namespace tessarune
