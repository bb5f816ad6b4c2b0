#pragma once

#include "game/global/ui/BasePanel.h"
#include "game/global/ui/PanelHolder.h"

#include <memory>
#include <string>

namespace tessarune {

class SingleButton;
class SkillCard;
class SkillVo;
class TextField;
class ZActiveCardSelect;

/// The main role's one active skill card, to add, change or feed.
class ZActiveCardPanel : public BasePanel {
public:
    void resetSkillInfo();
    /// Marks the fragment button while a card can be combined.
    void updateChipTip();

protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_jinengka"; }
    void onDispose() override;

private:
    void buildLeader();
    void buildSlot();
    void changeCard();

    /// Null while the slot is empty.
    std::shared_ptr<SkillVo> card_;
    /// The slot's back face, shown while the slot is empty.
    Node* emptySlot_ = nullptr;
    SkillCard* face_ = nullptr;
    TextField* level_ = nullptr;
    TextField* description_ = nullptr;
    SingleButton* changeButton_ = nullptr;
    SingleButton* chipButton_ = nullptr;
    PanelHolder<ZActiveCardSelect> chooser_;
};

} // namespace tessarune
