#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class TextField;

/// The top of the battle screen: the two sides' names, and the round between them.
class FightRoundPanel : public Node {
public:
    FightRoundPanel();

    void showEnemyName(std::string name);
    /// A round that two digits cannot show is ignored.
    void showRoundNum(int value);

private:
    TextField& addName(double sideLeft, std::string name);

    double width_;
    TextField* enemyName_ = nullptr;
    Node* round_ = nullptr;
    int shownRound_ = -1;
};

} // namespace tessarune
