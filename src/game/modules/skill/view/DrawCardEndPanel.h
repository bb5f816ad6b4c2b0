#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Icon;
class Quad;

/// The overlay on which rewards spring into view under a glow. A subclass says which rewards they are; the
/// owner listens for `events::CLOSE` and disposes it.
class DrawCardEndPanel : public Node {
public:
    /// Lays out the rewards and puts the overlay on the tips layer. A second call replaces the rewards.
    void show();

protected:
    DrawCardEndPanel();

    /// The rewards' rows of "skills", in order; a 0 is skipped.
    virtual std::vector<int> getIdArr() const = 0;
    virtual void onAddStage();
    virtual void showItem();
    /// Runs as each reward settles, or at once when there is none.
    virtual void showBtn();
    /// The OK button was tapped.
    virtual void onTrig() { emit(events::CLOSE); }

    Quad& quadBalck;
    Icon& guangSpecial;
    /// Has no parent until `showBtn`.
    std::shared_ptr<Node> btnOk;
    std::vector<Ref<Node>> disObjArr;
    /// Draws a single card as its fragment.
    bool isChip = false;

private:
    void addReward(int modelId, bool isAlone);
};

} // namespace tessarune
