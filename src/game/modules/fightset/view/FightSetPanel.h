/*
 * Declares the formation screen, which shows one selected place at a time in detail. The panel
 * keeps plain pointers to nodes that initUi creates, and the pair of currentPlace_ and
 * currentHero_ that the right-hand side is drawn from. Outside code calls updateFormation for a
 * changed line-up, or one of the narrower reset methods when only the selected hero's details
 * changed.
 */
#pragma once

#include "game/global/ui/BasePanel.h"
#include "game/global/ui/PanelHolder.h"
#include "game/modules/fightset/view/FightSetSelectPanel.h"

#include <map>

namespace tessarune {

class EquipIcon;
class FormationAsscociateShow;
class HeroHeadIcon;
class RoleVo;
class TextField;

/// The formation screen: the board of places on the left, the selected place's hero on the right.
class FightSetPanel : public BasePanel {
public:
    /// Asks for the hero information screen.
    static constexpr Event<> GO_TO_JUESE{"FightSetPanel.GO_TO_JUESE"};

    void updateFormation();
    void resetCurrentRoleEquips();
    void resetCurrentNameInfo();
    void resetCurrentRoleTianMingShow();

protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_buzheng"; }
    void onDispose() override;

private:
    // The ground takes the taps and marks the place for the guide; the head on top is hidden while
    // nobody stands there.
    struct Place {
        Node* ground;
        HeroHeadIcon* head;
    };
    struct EquipPlace {
        int type;
        Node* ground;
        EquipIcon* icon;
    };

    void buildBoard();
    void buildHero();
    void buildButtons();
    void registerGuideTargets();
    Node* groundOf(int number) const;
    Node* firstEmptyPlace() const;

    void select(int number);
    void onPlaceTapped(int number);
    void onEquipTapped(int type);
    void onPictureTapped();
    void onPlaceButton();
    void onTakeOff();

    // Keyed by place number, with entries for SHOWN_PLACES only, so look up through groundOf when
    // the number may be another.
    std::map<int, Place> places_;
    std::vector<EquipPlace> equipPlaces_;
    Node* selection_ = nullptr;
    TextField* count_ = nullptr;
    Icon* picture_ = nullptr;
    TextField* nameLine_ = nullptr;
    FormationAsscociateShow* bonds_ = nullptr;
    SingleButton* btnPlace_ = nullptr;
    SingleButton* btnTakeOff_ = nullptr;
    PanelHolder<FightSetSelectPanel> picker_;

    // The first updateFormation selects this place, the middle of the front line.
    int currentPlace_ = 4;
    /// Null on an empty place.
    std::shared_ptr<RoleVo> currentHero_;
};

} // namespace tessarune
