#pragma once

#include "game/modules/fightend/model/FightResult.h"
#include "platform/display/Node.h"

namespace tessarune {

class ProgressBar;
class TextField;

/// A victory: the stars, the main role's experience, then the rewards one by one. It raises
/// `events::COMPLETE` when the last of them is shown.
class ResultWinPanel : public Node {
public:
    ResultWinPanel();

    /// `levelBefore` is the main role's, or 0 when it is not known.
    void show(FightResult result, bool isHasStar, int levelBefore);

private:
    void dropStar(int index);
    void showExp();
    void showLevelUp();
    void fillExpBar(int exp, int max);
    void showRewards();
    void reveal(int index);

    FightResult result_;
    int levelBefore_ = 0;
    TextField* name_ = nullptr;
    TextField* exp_ = nullptr;
    TextField* level_ = nullptr;
    ProgressBar* expBar_ = nullptr;
    Node* strip_ = nullptr;
    Handle filling_;
};

} // namespace tessarune
