#pragma once

#include "game/global/ui/BasePanel.h"
#include "game/global/ui/PanelHolder.h"

#include <array>
#include <memory>
#include <string>

namespace tessarune {

class FrameClip;
class Icon;
class SingleButton;
class SkillCard;
class SkillVo;
class TabButtonBar;
class TextField;
class ZMinggeCardBag;
class ZSkillCardSelectPanel;

/// The fate-card screen: the heroes with their four slots on one tab, the card bag on the other.
class ZMingCardPanel : public BasePanel {
public:
    /// The player wants to go to the card hunt.
    static constexpr Event<> GO_TO_LIE_MING{"GO_TO_LIE_MING"};
    enum Tab { HEROES, BAG };

    void show(int tab);
    /// Shows the current hero and slot again.
    void reset();
    void resetBag();

protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_minggeka"; }
    void onDispose() override;

private:
    struct Slot {
        Icon* picture = nullptr;
        TextField* lockLabel = nullptr;
        SkillCard* face = nullptr;
        /// Null while the slot is empty.
        std::shared_ptr<SkillVo> card;
    };

    void buildHeroTab();
    void buildSlots();
    void buildCardInfo();
    void changeHero(const std::string& uid);
    void showHero();
    void selectSlot(int index);
    void changeCard();
    void combineQuick();

    TabButtonBar* tabs_ = nullptr;
    Node* heroTab_ = nullptr;
    ZMinggeCardBag* bag_ = nullptr;
    Node* quickButton_ = nullptr;
    Icon* body_ = nullptr;
    TextField* power_ = nullptr;
    Node* selection_ = nullptr;
    FrameClip* light_ = nullptr;
    std::array<Slot, 4> slots_;
    std::array<TextField*, 4> infoLines_{};
    SingleButton* changeButton_ = nullptr;
    SingleButton* feedButton_ = nullptr;
    PanelHolder<ZSkillCardSelectPanel> chooser_;
    std::string heroUid_;
    int slotIndex_ = 0;
};

} // namespace tessarune
