#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class ResultContinueHelper;
struct FightResult;

/// The frame of the result screen: the veil, the win or the defeat panel, and the way out.
class ResultPanel : public Node {
public:
    explicit ResultPanel(std::shared_ptr<ResultContinueHelper> continueHelper);

    void setup(const FightResult& result);

protected:
    void onDispose() override { chipOverlay_.dispose(); }

private:
    void showWin(const FightResult& result);
    void showFail(const FightResult& result);
    void showChip(const FightResult& result);
    void showContinue();
    void onContinue();
    void onShortcut(std::string_view notification);

    std::shared_ptr<ResultContinueHelper> continueHelper_;
    Ref<Node> chipOverlay_;
    bool hasReturned_ = false;
};

} // namespace tessarune
