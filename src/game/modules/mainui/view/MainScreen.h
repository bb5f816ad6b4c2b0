#pragma once

#include "game/modules/mainui/model/HubButtons.h"
#include "platform/display/Node.h"

namespace tessarune {

class CardViewArea;
class InfoBar;
class SingleButton;
class TextField;

/// The hub, from which every feature opens. `HubMarks` decorates its buttons.
class MainScreen : public Node {
public:
    /// The letter button was pressed.
    static constexpr Event<> MESSAGE_TRIGED{"MESSAGE_TRIGED"};

    MainScreen();

    InfoBar& infoBar() const { return *infoBar_; }
    /// Makes the carousel unless it is there.
    void initCards();
    void updateCards();
    /// Shows the letter button while there are unread events.
    /// The letter button with the number of unread events; none without them.
    void showSysMsg(int count);
    /// Shows the online reward as ready, counting down, or gone.
    void updateOlrewardBtn();

    SingleButton& getTopButton(hub::Top which) const;
    SingleButton& getBottomButton(hub::Bottom which) const;
    SingleButton& getBtnQiyu() const { return getTopButton(hub::Top::Exploration); }
    SingleButton& getBtnZhaocai() const { return getTopButton(hub::Top::MoneyTree); }
    SingleButton& getOlRewardBtn() const { return getTopButton(hub::Top::OnlineReward); }
    SingleButton& getMonthCardBtn() const { return getTopButton(hub::Top::MonthCard); }
    SingleButton& getBtnTaiyi() const { return getTopButton(hub::Top::Lottery); }
    SingleButton& btnChat() const { return *btnChat_; }
    SingleButton& btnBag() const { return *btnBag_; }
    SingleButton& btnShop() const;
    /// Null before `initCards`.
    CardViewArea* getCardView() const { return cardView_; }

private:
    void addBottomBar();
    void addTopButtons();
    void addBottomStrip();
    void addArrows(std::string_view picture, double fromCenter, double y);
    void drawAttention();
    void raiseSideButtons();
    void showOlrewardSlot(bool shown);
    void countDownOlreward();

    InfoBar* infoBar_ = nullptr;
    std::vector<SingleButton*> topButtons_;
    std::vector<SingleButton*> bottomButtons_;
    SingleButton* btnChat_ = nullptr;
    SingleButton* btnBag_ = nullptr;
    CardViewArea* cardView_ = nullptr;
    Ref<SingleButton> letter_;
    Ref<TextField> countdown_;
};

} // namespace tessarune
