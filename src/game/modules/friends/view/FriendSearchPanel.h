#pragma once

#include "game/global/ui/PopBlackPanel.h"
#include "game/modules/friends/model/FriendVo.h"

namespace tessarune {

class PromptInput;
class ScrollPanel;

/// One player whom the search has found.
class FriendCell : public Node {
public:
    explicit FriendCell(std::shared_ptr<FriendVo> vo);

    const std::shared_ptr<FriendVo> data;
    ScaleIcon& bg;
};

/// Finds players by name; a tap on one opens the player menu.
class FriendSearchPanel : public PopBlackPanel {
public:
    FriendSearchPanel();

    /// Fades it in on the pop-up layer.
    void setup();
    void showReslut(const FriendList& list);

protected:
    void onBtnBackTrig() override;

private:
    void onEnter();
    void openMenuAt(Point position);

    PromptInput* input_ = nullptr;
    ScrollPanel* results_ = nullptr;
    std::vector<FriendCell*> cells_;
};

} // namespace tessarune
