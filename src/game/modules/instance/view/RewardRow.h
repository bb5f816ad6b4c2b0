#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// Rewards side by side, each a picture with its name beneath.
class RewardRow : public Node {
public:
    explicit RewardRow(double gap);

    void clear();
    /// A picture that needs no name, such as a card's face.
    void append(const std::shared_ptr<Node>& picture);
    /// The name is followed by "×" and the amount when that is above 1.
    void append(const std::shared_ptr<Node>& picture, const std::string& name, Rgb color, int amount = 1);
    /// Moves the next item further right than the gap alone.
    void space(double points) { edge_ += points; }

private:
    double gap_;
    double edge_ = 0;
};

} // namespace tessarune
