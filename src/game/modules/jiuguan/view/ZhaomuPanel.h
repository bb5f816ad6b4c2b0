#pragma once

#include "game/global/ui/BasePanel.h"
#include "platform/display/Texture.h"

#include <array>
#include <map>

namespace tessarune {

class HeroCard;
class TextTiao;
class YuanbaoTiao;

/// The recruit screen (zhaomu): five heroes for reputation, and the countdown to the next offer.
class ZhaomuPanel : public BasePanel {
public:
    void updateHeros();
    void updateTimer();
    /// Also the gold and the refresh tokens.
    void updateReputation();
    /// Lets go of the portraits that were kept for the new-hero overlay.
    void disposeZhaoImage() { zhaoImageMap_.clear(); }

protected:
    std::string titleTextureStr() const override { return "zi_zhaomu"; }
    void initUi() override;

private:
    struct Offer {
        HeroCard* card = nullptr;
        TextTiao* price = nullptr;
        SingleButton* button = nullptr;
        int modelId = 0;
        /// The price in reputation.
        int needValue = 0;
    };

    void addAmounts();
    void addRefresh();
    void addOffer(Offer& offer, double left);
    /// The model's offer, at grade 0. Without `readsLeaders` a leader's model, below 1010, is looked up among
    /// the heroes, where it has no row, and its card is left blank.
    void showOffers(bool readsLeaders);
    void recruit(const Offer& offer);
    Node* firstAffordableButton() const;

    std::array<Offer, 5> heroCardArr_;
    /// A recruit's portrait outlasts its card, so that the overlay need not read it again.
    std::map<std::string, Texture> zhaoImageMap_;
    YuanbaoTiao* tfReputation_ = nullptr;
    YuanbaoTiao* tfYuanbao_ = nullptr;
    TextTiao* tfLing_ = nullptr;
    TextTiao* tfTime_ = nullptr;
};

} // namespace tessarune
