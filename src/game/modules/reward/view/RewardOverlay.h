#pragma once

#include "game/modules/reward/model/RewardEntry.h"
#include "platform/display/Node.h"
#include "platform/runtime/Clock.h"

namespace tessarune {

class SingleButton;

/// The base of the overlays that present a reward: the screen darkens, a light fades in, the reward springs
/// to its size, and an OK button emits `events::CLOSE`. Presenting again replaces what is shown.
class RewardOverlay : public Node {
protected:
    RewardOverlay();

    /// One picture in the middle; its name, which is markup, comes under it when it has grown.
    void presentOne(const std::shared_ptr<Node>& picture, std::string name);
    /// A row of entries, `spacing` apart.
    void presentRow(const std::vector<RewardEntry>& entries, double spacing, Seconds growth = 1s);
    /// Lets the tutorial point at the OK button.
    void offerOkToTutorial();

    /// Where it is shown: the tips layer.
    virtual Node& layer() const;
    /// Runs when the reward has grown, and shows the OK button.
    virtual void onPresented();

private:
    Node& begin();

    Node* light_ = nullptr;
    Ref<Node> content_;
    std::shared_ptr<SingleButton> ok_;
    bool guided_ = false;
};

} // namespace tessarune
