#pragma once

#include "game/modules/treasurehunt/model/TreasurehuntResultVo.h"
#include "platform/display/Node.h"

namespace tessarune {

class TextField;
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

    /// Kept parts, each on the display only while it is shown. The box and the button are built once; the
    /// dimmer, the light and the name at the first reveal.
    std::vector<Node*> keptParts() const;

    std::shared_ptr<Node> box_;
    Size boxSize_;
    /// The outcome's lines on the box.
    Ref<Node> lines_;
    Ref<Node> baoji_;
    std::shared_ptr<Veil> dimmer_;
    std::shared_ptr<Node> light_;
    std::shared_ptr<TextField> name_;
    std::shared_ptr<Node> okButton_;
    /// The reward of the reveal on show, which goes with it.
    Ref<Node> reward_;
    /// Owns the delayed steps of the outcome on show.
    Scope steps_;
    bool isRevealing_ = false;
    bool hasRevealed_ = false;
};

} // namespace tessarune
