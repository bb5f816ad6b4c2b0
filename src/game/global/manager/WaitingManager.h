#pragma once

#include "platform/display/Node.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Service.h"

namespace tessarune {

/// What the player sees while the client waits: the start logo, the spinner and a text under it.
class WaitingManager : public Service<WaitingManager> {
public:
    /// Centred on the native stage, as it comes before the display.
    void showLogo();
    /// Returns how long the logo takes to go.
    Seconds hideLogo();

    /// `showMask` swallows touches, `showMc` shows the spinner, and an empty text removes any earlier one.
    void showLazyLoading(bool showMask = true, const std::string& text = {}, bool showMc = true);
    /// Unlike the spinner, the text stays when a packet arrives.
    void showLazyText(const std::string& text);
    /// Removes the text, the spinner and the mask.
    void hideLazyLoading();

private:
    Ref<Node> logo_;
    Ref<Node> text_;
};

inline WaitingManager& waiting()
{
    return WaitingManager::getInstance();
}

} // namespace tessarune
