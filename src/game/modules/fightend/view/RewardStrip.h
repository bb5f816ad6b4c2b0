#pragma once

#include "platform/display/Node.h"

namespace tessarune {

struct FightResult;

/// The rewards of a victory from left to right: one child for each, hidden until its owner shows it.
class RewardStrip : public Node {
public:
    /// It shrinks when the rewards need more than `room`.
    RewardStrip(const FightResult& result, double room);

private:
    void addGoods(std::string_view icon, const std::string& name, int count, Rgb color);
    void addCard(int modelId, bool isChip);
    void addHeroChip(int heroId);
    /// An empty place for the next reward.
    Node& nextReward();
    /// Writes the name under the reward's picture and moves on.
    void finish(Node& reward, std::string name, Rgb color);

    double nextX_ = 30;
};

} // namespace tessarune
