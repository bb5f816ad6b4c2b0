#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class StaticRow;
struct StarRewardKind;

/// Reveals a chapter's three-star reward over the whole screen; "确定" emits `events::CLOSE`.
class ThreeStarRewardResult : public Node {
public:
    ThreeStarRewardResult();

    /// `row` is of the table "reward".
    void setup(const StaticRow& row);

    /// The raw chapter.
    int chapter = 0;

private:
    Node& addItem(const StarRewardKind& kind, const std::string& amount);

    Node* light_ = nullptr;
    Node* items_ = nullptr;
    Node* btnOk_ = nullptr;
};

} // namespace tessarune
