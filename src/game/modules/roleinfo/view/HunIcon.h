#pragma once

#include "game/modules/jiuguan/model/JiuguanModel.h"
#include "platform/display/Node.h"

namespace tessarune {

/// One soul in the list of the absorb screen. A tap emits `events::TRIGGERED`.
class HunIcon : public Node {
public:
    explicit HunIcon(SoulObj soul);

    const SoulObj& data() const { return data_; }
    /// The experience that absorbing it gives.
    std::int64_t exp() const;

    bool isSelect() const { return selection_->visible(); }
    void setIsSelect(bool selected) { selection_->setVisible(selected); }

private:
    SoulObj data_;
    Node* selection_;
};

} // namespace tessarune
