#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class FriendVo;
class HeroHeadIcon;
class TextField;

/// The details of the chosen player, with the button that shows their team.
class FriendInfoBox : public Node {
public:
    FriendInfoBox();

    /// Null leaves the frame empty.
    void update(std::shared_ptr<FriendVo> vo);
    const std::shared_ptr<FriendVo>& getCurrentFriend() const { return vo_; }

private:
    std::shared_ptr<FriendVo> vo_;
    HeroHeadIcon* head_ = nullptr;
    TextField* name_ = nullptr;
    TextField* level_ = nullptr;
    TextField* description_ = nullptr;
    Node* view_ = nullptr;
};

} // namespace tessarune
