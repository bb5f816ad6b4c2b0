#pragma once

#include "game/global/ui/BasePanel.h"
#include "game/global/ui/PanelHolder.h"
#include "game/modules/roleinfo/view/HeroUpgradeSuccess.h"

namespace tessarune {

class TextField;

/// The advance screen (jinjie): a hero at its grade and at the next, with what the step costs.
class HeroUpGradePanel : public BasePanel {
public:
    /// The record must not be null.
    void show(std::shared_ptr<RoleVo> role);
    /// Some hero has changed. It is celebrated only when the one on show has risen a grade.
    void resetCurrentInfo();
    void showSuccess();

protected:
    std::string titleTextureStr() const override { return "zi_jinjie"; }
    Node& layer() const override { return layers().getPopUiLayer(); }
    void initUi() override;
    void onDispose() override;

private:
    int cardNum() const;
    bool isFull() const;
    void redraw();
    void fillCell(Node& cell, int addGrade);
    void showCost();
    void advance();
    void celebrate();
    void endCelebration();
    void setButtonsTouchable(bool touchable);

    std::shared_ptr<RoleVo> roleVo_;
    int shownGrade_ = 0;
    int needSliver_ = 0;

    Node* leftBox_ = nullptr;
    Node* rightBox_ = nullptr;
    /// The cost line.
    TextField* tfb_ = nullptr;
    TextField* tfHas_ = nullptr;
    SingleButton* btnUp_ = nullptr;
    Ref<Node> clip_;
    PanelHolder<HeroUpgradeSuccess> upSuccessPanel_;
};

} // namespace tessarune
