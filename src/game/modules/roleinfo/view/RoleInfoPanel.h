#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class RoleIconList;
class RoleInfoTabs;

/// The hero screen: the player's heroes on the left, the selected one in four tabs on the right.
class RoleInfoPanel : public BasePanel {
public:
    /// The decompose button was pressed.
    static constexpr Event<> GO_TO_RECUIT{"RoleInfoPanel.GO_TO_RECUIT"};

    /// Redraws the current hero.
    void resetContent();
    /// A hero is gone: lists the others and shows the main role.
    void resetByRemove();

protected:
    std::string titleTextureStr() const override { return "title_jsxx"; }
    void initUi() override;

private:
    void fillList();
    void showHero(std::string uid);
    void onSelect(const std::string& uid);
    void registerTargets();

    std::string currentUid_;
    RoleIconList* list_ = nullptr;
    RoleInfoTabs* tabs_ = nullptr;
};

} // namespace tessarune
