#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class FriendVo;
class TextField;
class TextTiao;

/// One player in the friend screen's list.
class FriendListCell : public Node {
public:
    /// The row was tapped.
    static constexpr Event<std::shared_ptr<FriendVo>> TRIGGERED{"triggered"};

    FriendListCell();

    void update(std::shared_ptr<FriendVo> vo);
    /// The mark of unread lines.
    void showBallTip(bool visible) { ball_->setVisible(visible); }

private:
    void onTouch(const Touch& touch);

    std::shared_ptr<FriendVo> vo_;
    Node* highlight_ = nullptr;
    Node* ball_ = nullptr;
    TextField* name_ = nullptr;
    TextTiao* level_ = nullptr;
    TextTiao* master_ = nullptr;
};

} // namespace tessarune
