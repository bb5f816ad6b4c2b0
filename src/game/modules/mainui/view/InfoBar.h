#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Icon;
class SimpleProgressBar;
class SingleButton;
class TextField;

/// The top of the hub: the player's name, level, money, stamina and power, and the ways to spend and top up.
class InfoBar : public Node {
public:
    InfoBar();

    void updateMyInfo();
    void updateLvAndExp();
    void updateTili();
    void updatePower(std::int64_t value);

    /// It is placed and scaled by its centre.
    SingleButton& btnShop() const { return *btnShop_; }
    void startShopPulse();
    void stopShopPulse();

private:
    void addTexts();
    void addButtons();
    void onBoardTouch(const Touch& touch);

    Icon& board_;
    TextField* name_ = nullptr;
    TextField* level_ = nullptr;
    TextField* gold_ = nullptr;
    TextField* silver_ = nullptr;
    TextField* tili_ = nullptr;
    TextField* power_ = nullptr;
    SimpleProgressBar* exp_ = nullptr;
    SingleButton* btnShop_ = nullptr;
    Handle shopPulse_;
};

} // namespace tessarune
