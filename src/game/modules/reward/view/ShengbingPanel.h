#pragma once

#include "game/global/ui/BasePanel.h"
#include "game/global/ui/PanelHolder.h"
#include "game/modules/reward/view/ShengbingTrunResult.h"

#include <map>

namespace tessarune {

class ScaleButton;
class ShengBingCard;
class TextField;
class YuanbaoTiao;

/// The card-flip lottery: six cards, a button for a new board and one that starts a draw.
class ShengbingPanel : public BasePanel {
public:
    void setup() override;

    /// Makes the cards; a key that is first met later has none.
    void updateCards();
    /// Turns the cards to show a new board.
    void refreshByEffect();
    void shuffle();
    void showDrawResult(const std::string& key);
    /// Turns the cards that lie face down to their front (zhengmian).
    void trunToZhengMian();
    void updateBtnsByState();
    void updateLingNum();

protected:
    std::string titleTextureStr() const override { return "zi_taiyibaoku"; }
    void initUi() override;
    void disposeTexture() override { result_.close(); }

private:
    ScaleButton& addButton(double x, std::string caption, int request);
    void turnDownThen(const std::function<bool(const ShengBingCard&)>& turns, std::function<void()> next);
    void moveCards();
    void updateTexts();

    YuanbaoTiao* gold_ = nullptr;
    YuanbaoTiao* silver_ = nullptr;
    TextField* tokens_ = nullptr;
    TextField* stateText_ = nullptr;
    ScaleButton* refresh_ = nullptr;
    ScaleButton* start_ = nullptr;
    std::map<std::string, ShengBingCard*> cards_;
    PanelHolder<ShengbingTrunResult> result_{[this] { trunToZhengMian(); }};
};

} // namespace tessarune
