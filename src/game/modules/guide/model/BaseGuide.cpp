/*
 * Provides tutorial targets through callbacks, so a control is looked up when a step needs it, and
 * registers such providers with the guide model under a key and an owner.
 */
#include "game/modules/guide/model/BaseGuide.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/guide/model/GuideModel.h"
#include "platform/display/Node.h"

namespace tessarune {

BaseGuide::BaseGuide(std::string key, FindTarget findTarget, FindRect findRect)
    : key_(std::move(key)), findTarget_(std::move(findTarget)), findRect_(std::move(findRect))
{
}

Node* BaseGuide::getTarget(std::string_view key, std::string_view)
{
    return key == key_ ? findTarget_() : nullptr;
}

std::optional<Rect> BaseGuide::getTargetRect(std::string_view, std::string_view)
{
    // Without a rectangle, GuideHelper uses the target's own stage bounds.
    return findRect_ ? findRect_() : std::nullopt;
}

void registerGuideTarget(const std::string& key, Node& control)
{
    // The control is also the owner, so getItem stops returning this provider before the captured
    // reference could dangle.
    registerGuideTarget(key, control, [&control] { return &control; });
}

void registerGuideTarget(const std::string& key, const Owner& owner, BaseGuide::FindTarget findTarget,
                         BaseGuide::FindRect findRect)
{
    auto provider = std::make_shared<BaseGuide>(key, std::move(findTarget), std::move(findRect));
    dataProxy().guideModel().registerItem(key, owner, std::move(provider));
}

} // namespace tessarune
