#pragma once

#include "game/modules/treasurehunt/model/TreasurehuntResultVo.h"
#include "platform/display/Node.h"

namespace tessarune {

class Veil;

/// One line of an exploration's result: a picture, a label and an amount.
class IconLabel : public Node {
public:
    IconLabel(std::string_view picture, std::string_view label, int value, int size, double gap = 1);
};

/// Presents one exploration's outcome after another: the experience and silver, a critical multiplier, and
/// then any special reward. It emits `events::CLOSE` once for each, when it has finished with it.
class XunbaoResult : public Node {
public:
    XunbaoResult();

    void show(const TreasurehuntResultVo& outcome);
    /// Ends the reveal of the special reward.
    void closeSpecial();

protected:
    void onDispose() override;

private:
    void showBaoji(int multiplier, const Rect& box);
    void hideBox(const TreasurehuntResultVo& outcome);
    void reveal(const TreasurehuntResultVo& outcome);
    void presentHero(int modelId);
    void showName(std::string name, double top);
    void showOkButton();

    Ref<Node> box_;
    Ref<Node> baoji_;
    /// Made at the first reveal and kept for the later ones, on the display only while one is shown.
    std::shared_ptr<Veil> dimmer_;
    /// The light, the reward, its name and the button.
    Ref<Node> special_;
    /// Owns the delayed steps of the outcome on show.
    Scope steps_;
    bool isRevealing_ = false;
    bool hasRevealed_ = false;
};

} // namespace tessarune
