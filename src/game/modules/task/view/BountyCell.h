#pragma once

#include "game/modules/task/model/BountyVo.h"
#include "platform/display/Node.h"

namespace tessarune {

class Icon;
class SingleButton;
class TextField;

/// The rewards of an order that are not 0, one to a row.
class RewardPanel : public Node {
public:
    void update(const TaskRewards& rewards);
};

/// The card of one bounty order.
class BountyCell : public Node {
public:
    BountyCell();

    /// A null order changes nothing.
    void update(const std::shared_ptr<BountyVo>& order);
    /// Of its order; call `update` first.
    const std::string& uid() const { return order_->uid; }

private:
    void showStars();
    void showOwnership();
    void onButton();

    std::shared_ptr<BountyVo> order_;
    Icon* background_ = nullptr;
    TextField* title_ = nullptr;
    Node* stars_ = nullptr;
    TextField* description_ = nullptr;
    RewardPanel* rewards_ = nullptr;
    SingleButton* button_ = nullptr;
    Node* taken_ = nullptr;
    TextField* owner_ = nullptr;
};

} // namespace tessarune
