#pragma once

#include "platform/runtime/Owner.h"
#include "platform/runtime/Service.h"

namespace tessarune {

class Node;

/// The curtain that covers the change from a battle's launcher to the battle. Each call drops the callback
/// of the one before it.
class WaitingScreen : public Service<WaitingScreen> {
public:
    using Callback = std::function<void()>;

    /// A battle has been asked for: the loading animation's file is decoded while the request is answered,
    /// and its pictures are made, as before, once the report arrives.
    static void decodeLoadingAhead();
    /// Plays the loading animation over the present screen, which takes no more touches.
    void showFightLoading(Callback callback);
    /// Turns the screen black.
    void switchFightLoading(Callback callback);
    /// Removes the animation and fades the black away.
    void endBlack(Callback callback);
    void disposeFightLoading();

private:
    void fadeTo(double alpha, Callback callback);
    void dropLoading();

    Ref<Node> quad_;
    Ref<Node> loading_;
};

} // namespace tessarune
