#pragma once

#include "game/modules/guide/model/IGuideItem.h"
#include "platform/runtime/Owner.h"

namespace tessarune {

class MainScreen;

/// Tells the tutorial where the hub's controls are.
class GuideMainScreen : public IGuideItem {
public:
    /// Registers the hub's keys, which end with the screen.
    static void registerFor(MainScreen& screen);

    explicit GuideMainScreen(MainScreen& screen);

    Node* getTarget(std::string_view key, std::string_view param) override;
    std::optional<Rect> getTargetRect(std::string_view key, std::string_view param) override;

private:
    Ref<MainScreen> screen_;
};

} // namespace tessarune
