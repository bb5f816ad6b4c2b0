#pragma once

#include "game/modules/guide/model/IGuideItem.h"
#include "platform/runtime/Owner.h"

#include <string>

namespace tessarune {

/// The plain provider: one control under one key.
class BaseGuide : public IGuideItem {
public:
    using FindTarget = std::function<Node*()>;
    using FindRect = std::function<std::optional<Rect>()>;

    BaseGuide(std::string key, FindTarget findTarget, FindRect findRect = {});

    Node* getTarget(std::string_view key, std::string_view param) override;
    std::optional<Rect> getTargetRect(std::string_view key, std::string_view param) override;

private:
    std::string key_;
    FindTarget findTarget_;
    FindRect findRect_;
};

/// Lets the tutorial point at `control` until it is disposed: `registerGuideTarget("BTN_BAG", bagButton);`
/// A step that waits for a tap needs a control that emits `events::TRIGGERED`.
void registerGuideTarget(const std::string& key, Node& control);

/// For a control that comes and goes, or one with a rectangle of its own; the key ends with `owner`.
void registerGuideTarget(const std::string& key, const Owner& owner, BaseGuide::FindTarget findTarget,
                         BaseGuide::FindRect findRect = {});

} // namespace tessarune
