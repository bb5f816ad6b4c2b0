#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class TextField;

/// The next reward for time spent in the game, with its countdown or its claim button.
class OnLineReward : public Node {
public:
    OnLineReward();

    void resetReward();

private:
    void tick();
    void listRewards();

    SingleButton* claim_ = nullptr;
    TextField* waitLabel_ = nullptr;
    TextField* countdown_ = nullptr;
    Node* list_ = nullptr;
};

/// The screen round the online reward.
class OL_RewardScreen : public BasePanel {
public:
    OnLineReward& olReward() const { return *olReward_; }

protected:
    std::string titleTextureStr() const override { return "zi_fuli"; }
    void initUi() override;

private:
    OnLineReward* olReward_ = nullptr;
};

} // namespace tessarune
