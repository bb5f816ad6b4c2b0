#pragma once

#include "game/global/ui/BasePanel.h"

#include <string>

namespace tessarune {

class ScrollPanel;
class SingleButton;
class TextField;

/// The rob screen: the fate-card fragments that can be robbed, and the attempts left to do it with.
class ChipRobPanel : public BasePanel {
public:
    void updateCards();
    /// Shows the attempts left and starts the countdown to the next.
    void updateNumInfo();
    /// Marks the report button with the number of new reports.
    void updateEventNum();

protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_qiangduo"; }

private:
    TextField& addCounter(double x, std::string label, std::string value);
    void showCountdown();

    ScrollPanel* strip_ = nullptr;
    TextField* attempts_ = nullptr;
    TextField* countdown_ = nullptr;
    SingleButton* reportButton_ = nullptr;
    Handle ticking_;
};

} // namespace tessarune
